// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

// DataFile line reading against a plain model of the line rules: LF ends a line,
// every CR is dropped, other bytes stay; AtEnd also before a 0x1A byte; reads
// past the end give empty lines. The input is sometimes placed just before the
// reader's buffer boundary so that breaks fall across two reads. Lines are
// read both as copies and as views.

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/datafile.h"
#include "core/failure.h"
#include "memoryfile.h"

namespace {

struct Model {
    std::string_view bytes;
    std::size_t pos = 0;

    bool AtEnd() const { return pos == bytes.size() || bytes[pos] == '\x1A'; }
    std::string NextLine()
    {
        std::string line;
        while (pos < bytes.size()) {
            const char c = bytes[pos++];
            if (c == '\n')
                break;
            if (c != '\r')
                line += c;
        }
        return line;
    }
};

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && (data[0] & 7) == 7) {
        // A first line that ends a few bytes before the buffer boundary.
        const std::size_t before = velmira::DataFile::kBufferBytes - 1 - (data[0] >> 3) % 8;
        bytes = std::string(before - 1, 'a') + "\n" + bytes;
    }
    velmira::fuzz::MemoryFile file(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());

    velmira::DataFile reader;
    Model model{bytes};
    try {
        reader.Open(file.Path());
        // Mix the end test with reads the way the lookups do, and read past the
        // end; lines are taken as copies or as views, in a mix set by the size.
        for (std::size_t line = 0, extra = 0; extra < 3; ++line) {
            const bool atEnd = reader.AtEnd();
            Check(atEnd == model.AtEnd());
            if (model.pos == bytes.size())
                ++extra;
            if ((line + size) % 3 == 0)
                Check(reader.NextLine() == model.NextLine());
            else
                Check(reader.NextLineView() == model.NextLine());
        }
        Check(reader.Exhausted());
        reader.Finish();
    } catch (const velmira::Failure&) {
        std::abort(); // a readable file never fails
    }
    return 0;
}
