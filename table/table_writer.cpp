// SPDX-License-Identifier: GPL-3.0-or-later
#include "table_writer.h"

#include "burst_writers.h"
#include "rows.h"
#include "spectrum_writers.h"

namespace tarvel::table {

std::unique_ptr<TableWriter> MakeTableWriter(const Settings& settings, std::ostream& out) {
    switch (settings.format) {
        case Format::kText: return MakeTextWriter(settings, out);
        case Format::kCsv: return MakeCsvWriter(settings, out);
        case Format::kJson: return MakeJsonWriter(settings, out);
        case Format::kC: return MakeCHeaderWriter(settings, out);
    }
    return nullptr;
}

void WriteTable(const Settings& settings, std::ostream& out) {
    if (settings.harmonics) return WriteSpectrum(settings, out);
    if (settings.burst.Asked()) return WriteBurstTable(settings, out);
    const auto writer = MakeTableWriter(settings, out);
    writer->Begin();
    const std::size_t rows = settings.steps.size();
    // Once the stream has failed (a full disk, a closed pipe) nothing more
    // can reach it: no use computing the rest.
    for (std::size_t i = 0; i < rows && out; ++i)
        writer->Write(ComputeRow(settings.mains, settings.load, settings.steps_kind, settings.steps[i]));
    writer->End();
}

void WriteSpectrum(const Settings& settings, std::ostream& out) {
    SpectrumOfRow s;
    s.row = ComputeRow(settings.mains, settings.load, settings.steps_kind, settings.steps[0]);
    s.spectrum = SpectrumOf(settings.mains, settings.load, s.row);
    switch (settings.format) {
        case Format::kText: return WriteSpectrumText(settings, s, out);
        case Format::kCsv: return WriteSpectrumCsv(settings, s, out);
        case Format::kJson: return WriteSpectrumJson(settings, s, out);
        case Format::kC: break;  // refused by FindProblem: the header holds delays only
    }
}

}  // namespace tarvel::table
