// SPDX-FileCopyrightText: 2026 Velmira developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/jsontext.h"

#include <charconv>
#include <cstdint>

namespace velmira {
namespace {

// Turns JSON text into a tree of JsonValue by recursive descent, and writes and checks UTF-8
// strings. ParseJson makes a Reader, whose Value picks a method by the first byte; Array and
// Object call Value again one level deeper. These methods share one cursor, at_, and one error: a
// step that fails stores its message with the cursor's offset and returns false, and its callers
// pass that up at once, so the first failure is the one reported. AppendJsonUtf8 is the way back
// for strings, and IsUtf8 also serves the reader.
constexpr int kDeepest = 64;

class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::variant<JsonValue, JsonError> Whole()
    {
        JsonValue value;
        if (!Value(value, 0))
            return error_;
        // Value skips only the blanks before it, so those at the end are skipped here. "1 2" then
        // stops with the cursor at 2, short of the size 3, and is refused.
        Blanks();
        if (at_ != text_.size())
            return JsonError{"text after the value", at_};
        return value;
    }

private:
    // Returns false so that a step can end with it. The offset is wherever at_ stands, so a step
    // that wants to point further back moves at_ first.
    bool Fail(std::string message)
    {
        error_ = JsonError{std::move(message), at_};
        return false;
    }

    void Blanks()
    {
        while (at_ < text_.size()
               && (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    // substr stops at the end of the text, so a cut "tru" merely compares unequal. What follows
    // the word is left to the caller: "truex" fails there on the x.
    bool Word(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word)
            return Fail("unknown word");
        at_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth)
    {
        // The outermost value has depth 0, so a number inside 64 arrays is still read and one
        // inside 65 is not. The limit bounds the recursion, and with it the stack a text can use
        // up.
        if (depth > kDeepest)
            return Fail("nested too deeply");
        Blanks();
        if (at_ == text_.size())
            return Fail("the text ends where a value should be");
        switch (text_[at_]) {
        case '{':
            return Object(out, depth);
        case '[':
            return Array(out, depth);
        case '"': {
            std::string text;
            if (!String(text))
                return false;
            out.value = std::move(text);
            return true;
        }
        case 't':
            out.value = true;
            return Word("true");
        case 'f':
            out.value = false;
            return Word("false");
        case 'n':
            out.value = nullptr;
            return Word("null");
        default:
            return Number(out);
        }
    }

    bool Digits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    // Needs at_ to be inside the text, as Value has checked; the first byte is read without a
    // test.
    bool Number(JsonValue& out)
    {
        const std::size_t start = at_;
        if (text_[at_] == '-')
            ++at_;
        // A leading zero ends the whole part: "012" is read as 0, and the caller then refuses the
        // 1 that is left.
        if (at_ < text_.size() && text_[at_] == '0')
            ++at_;
        else if (!Digits())
            return Fail("not a value");
        if (at_ < text_.size() && text_[at_] == '.') {
            ++at_;
            if (!Digits())
                return Fail("a number without digits after its point");
        }
        if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
            ++at_;
            if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-'))
                ++at_;
            if (!Digits())
                return Fail("a number without digits in its exponent");
        }
        // Kept as text, so nothing is rounded or overflows here; Integer converts it when asked.
        out.value = JsonValue::Number{std::string(text_.substr(start, at_ - start))};
        return true;
    }

    bool Hex4(std::uint32_t& out)
    {
        // at_ does not pass the size, so the subtraction cannot wrap.
        if (text_.size() - at_ < 4)
            return Fail("a cut \\u escape");
        out = 0;
        // Each digit moves the earlier ones up four bits: "00e9" gives 0, 0, 0xE and then 0xE9.
        for (int i = 0; i < 4; ++i) {
            const char c = text_[at_++];
            out <<= 4;
            if (c >= '0' && c <= '9')
                out |= static_cast<std::uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                out |= static_cast<std::uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                out |= static_cast<std::uint32_t>(c - 'A' + 10);
            else
                return Fail("a \\u escape that is not hexadecimal");
        }
        return true;
    }

    // Expects a code up to 0x10FFFF that is no surrogate, which Escape sees to. 0xE9 takes two
    // bytes: 0xC0 | 3 is 0xC3, and 0x80 | 0x29 is 0xA9.
    static void PutUtf8(std::string& out, std::uint32_t c)
    {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }

    // Entered with the cursor just after the backslash; appends one whole character to out.
    bool Escape(std::string& out)
    {
        if (at_ == text_.size())
            return Fail("the text ends inside a string");
        const char c = text_[at_++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u':
            break;
        default:
            return Fail("an unknown escape");
        }
        std::uint32_t code = 0;
        if (!Hex4(code))
            return false;
        // A low half is accepted only right after a high one, below. By itself it stands for no
        // character and has no valid UTF-8 form.
        if (code >= 0xDC00 && code <= 0xDFFF)
            return Fail("a lone low surrogate");
        if (code >= 0xD800 && code <= 0xDBFF) {
            std::uint32_t low = 0;
            if (text_.substr(at_, 2) != "\\u")
                return Fail("a high surrogate without its low one");
            at_ += 2;
            if (!Hex4(low))
                return false;
            if (low < 0xDC00 || low > 0xDFFF)
                return Fail("a high surrogate without its low one");
            // Each half carries ten bits. D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200, which
            // is 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        PutUtf8(out, code);
        return true;
    }

    // Entered on the opening quote and left after the closing one. It appends to out, so callers
    // pass an empty string.
    bool String(std::string& out)
    {
        const std::size_t start = ++at_;
        while (true) {
            if (at_ == text_.size())
                return Fail("the text ends inside a string");
            // Unsigned, because as a signed char the bytes from 0x80 up would be negative and fall
            // under the control character test.
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"')
                break;
            if (c < 0x20)
                return Fail("a control character inside a string");
            if (c == '\\') {
                ++at_;
                if (!Escape(out))
                    return false;
                continue;
            }
            out += static_cast<char>(c);
            ++at_;
        }
        // Tested once the string is complete, since the loop copies a character of several bytes
        // one byte at a time. The cursor goes back so that the error points at the string's start,
        // not its end.
        if (!IsUtf8(out)) {
            at_ = start;
            return Fail("a string that is not UTF-8");
        }
        ++at_;
        return true;
    }

    bool Array(JsonValue& out, int depth)
    {
        ++at_;
        JsonArray items;
        Blanks();
        // The empty array is handled before the loop, which wants a value after every comma;
        // "[1,]" therefore fails in Value.
        if (at_ < text_.size() && text_[at_] == ']') {
            ++at_;
            out.value = std::move(items);
            return true;
        }
        while (true) {
            JsonValue item;
            if (!Value(item, depth + 1))
                return false;
            items.push_back(std::move(item));
            Blanks();
            if (at_ == text_.size())
                return Fail("the text ends inside an array");
            if (text_[at_] == ']')
                break;
            if (text_[at_] != ',')
                return Fail("a comma or ] expected");
            ++at_;
        }
        ++at_;
        out.value = std::move(items);
        return true;
    }

    bool Object(JsonValue& out, int depth)
    {
        ++at_;
        JsonObject members;
        Blanks();
        if (at_ < text_.size() && text_[at_] == '}') {
            ++at_;
            out.value = std::move(members);
            return true;
        }
        while (true) {
            Blanks();
            if (at_ == text_.size() || text_[at_] != '"')
                return Fail("a key expected");
            // Remembered so that a duplicate is reported at its key and not after its value.
            const std::size_t keyAt = at_;
            std::string key;
            if (!String(key))
                return false;
            Blanks();
            if (at_ == text_.size() || text_[at_] != ':')
                return Fail("a colon expected");
            ++at_;
            JsonValue member;
            if (!Value(member, depth + 1))
                return false;
            if (!members.emplace(std::move(key), std::move(member)).second) {
                at_ = keyAt;
                return Fail("a key given twice");
            }
            Blanks();
            if (at_ == text_.size())
                return Fail("the text ends inside an object");
            if (text_[at_] == '}')
                break;
            if (text_[at_] != ',')
                return Fail("a comma or } expected");
            ++at_;
        }
        ++at_;
        out.value = std::move(members);
        return true;
    }

    // A view, so the text has to outlive the Reader. The values hold copies and do not depend on
    // it.
    std::string_view text_;
    // The next byte to read; equal to the size at the end, and not beyond it.
    std::size_t at_ = 0;
    // Has a meaning only after a step has returned false.
    JsonError error_;
};

} // namespace

bool JsonValue::Integer(int& out) const
{
    const auto* number = std::get_if<Number>(&value);
    if (!number)
        return false;
    const char* end = number->text.data() + number->text.size();
    // from_chars stops at the first byte that is no digit, so 1.5 and 1e3 are refused by the test
    // on rest, and 2147483648 by the error where int has 32 bits. After a refusal out may still
    // have changed: 1.5 leaves 1 in it.
    const auto [rest, error] = std::from_chars(number->text.data(), end, out);
    return error == std::errc() && rest == end;
}

std::variant<JsonValue, JsonError> ParseJson(std::string_view text)
{
    return Reader(text).Whole();
}

// Does not check its input: bytes that are not UTF-8 go through unchanged, and ParseJson would
// refuse the result.
void AppendJsonUtf8(std::string& out, std::string_view utf8)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char c : utf8) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        int more = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        // C0 and C1 could only begin overlong forms, F5 and above pass 0x10FFFF, and 80 to BF only
        // continue a character; as leads they all end in the last branch.
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
            code = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            code = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            code = lead & 0x07;
        } else {
            return false;
        }
        // The bytes left include the lead itself, hence <=: a lead that wants two more needs
        // three.
        if (bytes.size() - i <= static_cast<std::size_t>(more))
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Catches what the lead alone does not show: E0 80 80 gives 0, which is overlong, and ED
        // A0 80 gives 0xD800, a surrogate. Two-byte forms need no test, as C2 already starts at
        // 0x80.
        if ((more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10FFFF))
            || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

} // namespace velmira
