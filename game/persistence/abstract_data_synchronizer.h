#pragma once

#include <string>

#include "game/persistence/data_changed_event.h"
#include "game/persistence/save_batch.h"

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
    /// case the record stays in memory and the next change writes it again. Inside a SaveBatch
    /// that lists this synchronizer it only notes that a write is due.
    virtual bool SaveData() {
        OnDataChanged.Invoke();
        return true;
    }
    /// The type name, for logs.
    virtual const char* Name() const = 0;

protected:
    /// Called first by SaveData: true when a batch lists this synchronizer, so the write waits
    /// for that batch's close.
    bool HoldSave() {
        if (batchDepth == 0) return false;
        savePending = true;
        return true;
    }

private:
    friend class SaveBatch;
    int batchDepth = 0;
    bool savePending = false;
};

}  // namespace game
