// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a lookup writes to: a result pane of coloured lines.

#include <cstddef>
#include <string>

namespace velmira {

enum class LineColour { Black, Blue, Default };

// The verse a line shows or refers to; sura 0 for a line that is no verse's
// (a heading, a dictionary entry, a message).
struct VerseId {
    int sura = 0;
    int verse = 0;
    [[nodiscard]] bool IsVerse() const { return sura > 0; }
    bool operator==(const VerseId&) const = default;
};

struct ResultLine {
    std::string text; // Windows-1254 bytes
    LineColour colour = LineColour::Default;
    VerseId verse = {};
    bool operator==(const ResultLine&) const = default;
};

class ResultPane {
public:
    virtual ~ResultPane() = default;
    virtual void Clear() = 0;
    // Adds the line as the new last line; throws Failure when the pane is full.
    virtual void Append(const ResultLine& line) = 0;
    // Marks bytes [begin, end) of the last line appended as what the command
    // matched there. A pane that shows no marks ignores it.
    virtual void MarkLastLine(std::size_t begin, std::size_t end)
    {
        static_cast<void>(begin);
        static_cast<void>(end);
    }
    // Marks bytes [begin, end) of the Arabic of the last line's verse (UTF-8)
    // as matched, for a search in the Arabic. Ignored by default as well.
    virtual void MarkLastLineArabic(std::size_t begin, std::size_t end)
    {
        static_cast<void>(begin);
        static_cast<void>(end);
    }
};

// Every pane holds at most this many lines; far above any real result (the
// heaviest search lists about 4,600), low enough that a damaged index such as
// 2/1-2000000000 stops with an error instead of exhausting memory.
inline constexpr std::size_t kPaneCapacity = 1'000'000;

// A pane that enforces kPaneCapacity: the append beyond it throws
// Failure("RichEdit line insertion error") and adds nothing.
class BoundedPane : public ResultPane {
public:
    explicit BoundedPane(std::size_t capacity = kPaneCapacity) : capacity_(capacity) {}
    void Clear() final;
    void Append(const ResultLine& line) final;
    [[nodiscard]] std::size_t LineCount() const { return count_; }

protected:
    virtual void DoClear() = 0;
    virtual void DoAppend(const ResultLine& line) = 0;

private:
    std::size_t capacity_;
    std::size_t count_ = 0;
};

} // namespace velmira
