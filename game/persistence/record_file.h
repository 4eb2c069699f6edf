#pragma once

// Reading and writing whole records as save files. Include in .cpp files only (it brings in the
// JSON library).

#include <string>

#include "engine/reflect/reflect.h"
#include "game/persistence/save_manager.h"

namespace game {

/// What a record load found.
enum class RecordLoad { Loaded, Missing, SetAside };

/// Parses decrypted text into a fresh record; false with the reason when it is not one.
template <class T>
bool ParseRecord(const std::string& text, T& out, std::string& reason, const std::string& file = {}) {
    engine::Json parsed = engine::Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        reason = text.empty() ? "empty file" : "not valid JSON";
        return false;
    }
    if (!parsed.is_object()) {
        reason = "not a JSON object";
        return false;
    }
    T record{};
    engine::ReadContext ctx;
    ctx.file = file;
    engine::ReadRecord(parsed, record, ctx);
    if (!ctx.Ok()) {
        reason = ctx.FirstError();
        return false;
    }
    out = std::move(record);
    return true;
}

/// Loads a record from its file. A missing file leaves out alone; a file that cannot be read or
/// parsed is moved aside and logged, and out is left alone too, so the caller starts from defaults.
template <class T>
RecordLoad LoadRecordFile(const std::string& path, T& out) {
    LoadResult file = SaveManager::Load(path);
    if (file.NotFound()) return RecordLoad::Missing;
    std::string reason = file.error;
    if (file.Ok() && ParseRecord(file.text, out, reason, path)) return RecordLoad::Loaded;
    SaveManager::SetAside(path, reason);
    return RecordLoad::SetAside;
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

/// Writes a record as indented JSON through the cipher (SaveSystemFile of any record).
template <class T>
bool SaveRecordFile(const T& record, const std::string& path) {
    return SaveManager::SaveSystemFile(IndentedJson(record), path);
}

/// The Reload of a plain record: the file's record, or defaults when the file is missing; an
/// unreadable file is moved aside and fresh defaults are written in its place.
template <class T>
void ReloadRecordFile(const std::string& path, T& data) {
    T loaded{};
    RecordLoad result = LoadRecordFile(path, loaded);
    data = std::move(loaded);
    if (result == RecordLoad::SetAside) SaveRecordFile(data, path);
}

}  // namespace game
