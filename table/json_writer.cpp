// SPDX-License-Identifier: GPL-3.0-or-later
// {"inputs": {...}, "rows": [...]}, one row object to a line. The rows are
// written as they come, so the structure around them is written here; the
// keys are escaped once by the JSON library and the numbers are the
// shortest text that reads back to the same double (nlohmann-json's own
// form writes 5 as 5.0 and picks fixed or exponent form differently), the
// same text as in CSV, byte for byte.
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "columns.h"
#include "json_text.h"
#include "rows.h"
#include "table_writer.h"

namespace tarvel::table {
namespace {

// "key": as the JSON library escapes it.
std::string KeyText(std::string_view key) {
    std::string text;
    json::AppendKey(text, key);
    return text;
}

class JsonWriter final : public TableWriter {
public:
    JsonWriter(const Settings& settings, std::ostream& out)
        : settings_(settings), out_(out), columns_(Columns(cutoff::HasLoad(settings.load), settings.grid)) {
        for (Column c : columns_) keys_.push_back(KeyText(Info(c).key));
    }

    void Begin() override {
        std::string head = "{" + KeyText("inputs") + "{" + KeyText("frequency_hz");
        json::AppendNumber(head, settings_.mains.frequency_hz);
        head += ", " + KeyText("voltage_v");
        json::AppendNumber(head, settings_.mains.voltage_v);
        if (cutoff::HasLoad(settings_.load)) {
            head += ", " + KeyText(LoadKey(settings_.load.kind));
            json::AppendNumber(head, settings_.load.value);
        }
        head += "},\n " + KeyText("rows") + "[";
        out_ << head;
    }

    void Write(const cutoff::Row& row) override {
        const cutoff::GridSide grid = GridSideOf(settings_, row);
        line_.assign(first_ ? "\n  {" : ",\n  {");
        first_ = false;
        for (std::size_t i = 0; i < columns_.size(); ++i) {
            if (i > 0) line_ += ", ";
            line_ += keys_[i];
            json::AppendNumber(line_, ValueOf(row, grid, columns_[i]));
        }
        line_ += '}';
        out_.write(line_.data(), static_cast<std::streamsize>(line_.size()));
    }

    void End() override {
        out_ << (first_ ? "]}\n" : "\n ]}\n");
        out_.flush();
    }

private:
    const Settings& settings_;
    std::ostream& out_;
    std::span<const Column> columns_;
    std::vector<std::string> keys_;
    std::string line_;  // reused: no allocation per row once it has grown
    bool first_ = true;
};

}  // namespace

std::string_view LoadKey(cutoff::LoadKind kind) {
    switch (kind) {
        case cutoff::LoadKind::kPower: return "power_w";
        case cutoff::LoadKind::kCurrent: return "current_a";
        case cutoff::LoadKind::kResistance: return "resistance_ohm";
        case cutoff::LoadKind::kNone: break;
    }
    return {};
}

std::unique_ptr<TableWriter> MakeJsonWriter(const Settings& settings, std::ostream& out) {
    return std::make_unique<JsonWriter>(settings, out);
}

}  // namespace tarvel::table
