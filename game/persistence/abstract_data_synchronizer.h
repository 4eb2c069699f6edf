#pragma once

#include <string>

#include "game/persistence/data_changed_event.h"

namespace game {

/// Owns one saved record in memory: knows its file, creates it with defaults when the file is
/// missing (or damaged, which is moved aside first), loads it, saves it after every change and
/// tells listeners. Reach the record through the synchronizer at the time of use: Reload and
/// SetData may replace it.
class AbstractDataSynchronizer {
public:
    virtual ~AbstractDataSynchronizer() = default;

    /// Raised after the record was loaded or saved; listeners see the saved state.
    DataChangedEvent OnDataChanged;

    /// The record's file (for the units, their folder).
    virtual std::string path() const = 0;
    /// Start-up: loads the record or makes and saves a default one.
    virtual void Init() = 0;
    virtual void Reload() { OnDataChanged.Invoke(); }
    /// Writes the record, then raises OnDataChanged; false when the write failed (logged), in which
    /// case the record stays in memory and the next change writes it again. Inside a SaveBatch it
    /// only notes that a write is due.
    virtual bool SaveData() {
        OnDataChanged.Invoke();
        return true;
    }
    /// The type name, for logs.
    virtual const char* Name() const = 0;

protected:
    /// Called first by SaveData: true when a batch is open, so the write waits for its end.
    bool HoldSave() {
        if (batchDepth == 0) return false;
        savePending = true;
        return true;
    }
    /// A batch is open: a save now only notes the write, so the file still holds the old record.
    bool SaveHeld() const { return batchDepth > 0; }

private:
    friend class SaveBatch;
    int batchDepth = 0;
    bool savePending = false;
};

/// Makes several changes of one record a single write: while a batch lives, the synchronizer's
/// saves are held, and the last batch to close writes the record once (a battle's pay, a
/// purchase). A crash in between leaves the file as it was before the first change.
class SaveBatch {
public:
    explicit SaveBatch(AbstractDataSynchronizer& synchronizer) : sync(&synchronizer) { ++sync->batchDepth; }
    ~SaveBatch() { Commit(); }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    /// Closes the batch now; answers whether the held write (if any) succeeded.
    bool Commit() {
        if (!sync) return true;
        AbstractDataSynchronizer* s = sync;
        sync = nullptr;
        if (--s->batchDepth > 0 || !s->savePending) return true;
        s->savePending = false;
        return s->SaveData();
    }

private:
    AbstractDataSynchronizer* sync;
};

}  // namespace game
