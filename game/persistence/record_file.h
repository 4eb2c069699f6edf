#pragma once

// Reading and writing whole records as save files. Include in .cpp files only (it brings in the
// JSON library).

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/reflect/reflect.h"
#include "game/persistence/record_text.h"
#include "game/persistence/save_manager.h"

namespace game {

/// What a record load found.
enum class RecordLoad {
    /// Every field read cleanly.
    Loaded,
    /// No file.
    Missing,
    /// The content is not a record at all (garbage, cut short, another cipher): the file was moved
    /// aside and defaults load.
    SetAside,
    /// A record with some fields wrong-typed, out of range or missing: the good fields loaded, the
    /// bad ones took their defaults, the original was kept aside.
    Repaired,
    /// The file could not be opened (permission, a folder or special file in its place, an I/O
    /// error): it is left where it is and not written over this run; defaults load.
    LeftAlone,
};

/// What parsing a record's decrypted text found.
struct RecordParse {
    /// The text is one JSON object; otherwise reason says what it is instead.
    bool isRecord = false;
    std::string reason;
    /// Each field that could not be taken, naming the file and the field.
    std::vector<std::string> problems;
};

/// Parses decrypted text into a fresh record field by field: every good field is taken, a bad or
/// missing one keeps its default and is listed. out is replaced only when the text is a record.
template <class T>
RecordParse ParseRecordFields(const std::string& text, T& out, const std::string& file = {}) {
    RecordParse result;
    engine::Json parsed = engine::Json::parse(PrepareRecordText(text), nullptr, false);
    if (parsed.is_discarded()) {
        result.reason = text.empty() ? "empty file" : "not valid JSON";
        return result;
    }
    if (!parsed.is_object()) {
        result.reason = "not a JSON object";
        return result;
    }
    T record{};
    engine::ReadContext ctx;
    ctx.file = file;
    ctx.reportMissing = true;
    engine::ReadRecord(parsed, record, ctx);
    result.isRecord = true;
    result.problems = ctx.Errors();
    out = std::move(record);
    return result;
}

/// Parses decrypted text into a record; false with the reason unless every field is sound.
template <class T>
bool ParseRecord(const std::string& text, T& out, std::string& reason, const std::string& file = {}) {
    T record{};
    RecordParse parsed = ParseRecordFields(text, record, file);
    if (!parsed.isRecord || !parsed.problems.empty()) {
        reason = parsed.isRecord ? parsed.problems.front() : parsed.reason;
        return false;
    }
    out = std::move(record);
    return true;
}

/// Loads a record from its file (see RecordLoad for each outcome; all but Loaded are logged with
/// the path). out is left alone unless the file held a record.
template <class T>
RecordLoad LoadRecordFile(const std::string& path, T& out) {
    LoadResult file = SaveManager::Load(path);
    if (file.NotFound()) return RecordLoad::Missing;
    if (!file.Ok()) {
        SaveManager::LeaveAlone(path, file.error);
        return RecordLoad::LeftAlone;
    }
    RecordParse parsed = ParseRecordFields(file.text, out, path);
    if (!parsed.isRecord) {
        SaveManager::SetAside(path, parsed.reason);
        return RecordLoad::SetAside;
    }
    if (parsed.problems.empty()) return RecordLoad::Loaded;
    SaveManager::KeepAsideRepaired(path, parsed.problems);
    return RecordLoad::Repaired;
}

/// The record as indented JSON text, keys in declaration order.
template <class T>
std::string IndentedJson(const T& record) {
    return engine::WriteRecord(record).dump(4, ' ', false, engine::Json::error_handler_t::replace);
}

template <class T>
std::string CompactJson(const T& record) {
    return engine::WriteRecord(record).dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

/// Writes a record as indented JSON through the cipher (SaveSystemFile of any record). The text
/// is first read back by the load's own rules: a field the next load would refuse as damage is
/// written as its default instead, with an error line, so the game never saves what it would
/// itself set aside.
template <class T>
bool SaveRecordFile(const T& record, const std::string& path) {
    std::string text = IndentedJson(record);
    T checked{};
    RecordParse parsed = ParseRecordFields(text, checked, path);
    if (parsed.isRecord && !parsed.problems.empty()) {
        for (const std::string& problem : parsed.problems)
            engine::Debug::LogError("Not saving a damaged value: " + problem + "; saved its default instead");
        text = IndentedJson(checked);
    }
    return SaveManager::SaveSystemFile(text, path);
}

/// The Reload of a plain record: the file's record, or defaults when the file is missing. A
/// damaged file is moved aside and the record (defaults, or the good fields with defaults for the
/// bad ones) is written in its place; a file that cannot be opened is left alone, defaults load.
template <class T>
RecordLoad ReloadRecordFile(const std::string& path, T& data) {
    T loaded{};
    RecordLoad result = LoadRecordFile(path, loaded);
    data = std::move(loaded);
    if (result == RecordLoad::SetAside || result == RecordLoad::Repaired) SaveRecordFile(data, path);
    return result;
}

}  // namespace game
