#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace game {

class AbstractDataSynchronizer;

/// One change across records, durable whole or not at all: a battle's pay with its statistics
/// and achievements, a daily prize, a chest and its loot, an upgrade, a purchase, a claim.
///
///     SaveBatch batch{shop, statistics, achievements};  // synchronizer pointers; null ones are passed over
///     batch.Add(units);                                 // or one at a time
///     ... change the records through their synchronizers as usual ...
///     bool landed = batch.Commit();                     // or let the scope end
///
/// While any batch is open, no save file is written: every record write (a synchronizer's
/// SaveData, a unit's file) is held in memory, and reads of a held file see the held text. A
/// listed synchronizer's saves are also folded into one, written when the batch closes. When the
/// outermost batch closes, everything held goes to disk as one commit: a journal of all the new
/// files is written and flushed, then the files are replaced and flushed all at once; a crash at
/// any moment leaves either every old record or every new one, because the next start writes out a
/// finished journal (or drops a damaged one) before any record is read. A change of one file
/// needs no journal: that file is replaced soundly on its own.
///
/// Batches nest: an inner batch's Commit answers true and leaves the writing to the outermost.
/// Keep a batch to one change on one stack frame; never hold one across frames.
class SaveBatch {
public:
    /// An empty batch: still every write inside it lands together.
    SaveBatch();
    explicit SaveBatch(AbstractDataSynchronizer& synchronizer);
    SaveBatch(std::initializer_list<AbstractDataSynchronizer*> synchronizers);
    ~SaveBatch() { Commit(); }
    SaveBatch(const SaveBatch&) = delete;
    SaveBatch& operator=(const SaveBatch&) = delete;

    /// Folds this synchronizer's saves into one at the batch's close; null is passed over.
    SaveBatch& Add(AbstractDataSynchronizer* synchronizer);
    SaveBatch& Add(AbstractDataSynchronizer& synchronizer) { return Add(&synchronizer); }

    /// Closes the batch now (later calls answer the same). The outermost batch answers whether
    /// the whole change reached the disk; on false the records keep the change in memory, nothing
    /// of it is on disk, and the reason is logged.
    bool Commit();

    /// True while a batch is open (writes are being held).
    static bool IsOpen();
    /// Holds a file write of an open batch (content already encrypted); false when no batch is open.
    static bool HoldWrite(const std::string& path, std::string content);
    /// The held content of path, or null when the batch holds no write of it.
    static const std::string* HeldContent(const std::string& path);
    /// A write inside the batch was refused (a file left alone): the batch answers false.
    static void NoteRefused();

private:
    std::vector<AbstractDataSynchronizer*> listed;
    bool open = true;
    bool answer = true;
};

}  // namespace game
