/*
 * Feeds XML text straight to LanguageFile::Parse and checks the two things it gives back: the map
 * from names to texts and the faults. Hand-written documents pin down escapes, the document type,
 * skipped entries and documents that break off. The last test then repeats the general promises
 * over randomly damaged copies of a good document. faultCount counts the faults found, while
 * faults describes no more than kDescribedFaults of them, so the two can differ for a very bad
 * document.
 */
#include <gtest/gtest.h>

#include <random>

#include "src/localization/LanguageFile.h"
#include "tests/localization/Utf8Decode.h"

namespace Tilvane::Localization {
namespace {

using Tags = std::unordered_map<std::string, std::string>;

std::string AllFaults(const LanguageFile::Result& r) { return r.Summary("test.xml"); }

TEST(LanguageFileTest, ReadsTheStringChildrenOfAnyRootWithXmlEscapes) {
    auto file = LanguageFile::Parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- a comment -->
<anything lang="fr">
  <string name="txtOk" text="D&apos;accord &amp; &lt;merci&gt; &quot;!&quot;" note="ignored"/>
  <string name="txtTwoLines" text="un&#10;deux &#x263A;"/>
  <string name="txtWrapped" text="a
b"/>
  <string name="txtEmpty" text=""/>
  <group><string name="txtNested" text="not an entry"/></group>
  <String name="txtCase" text="not an entry"/>
  <string name="txtWithChildren" text="kept">ignored body<b/></string>
</anything>)");
    // A raw line break inside an attribute becomes a space, as XML attribute normalisation asks,
    // whereas the reference &#10; survives as a real newline. Only direct children of the root
    // named exactly "string" are entries, so txtNested and txtCase are absent.
    EXPECT_EQ(file.tags, (Tags{{"txtOk", "D'accord & <merci> \"!\""},
                               {"txtTwoLines", "un\ndeux \u263A"},
                               {"txtWrapped", "a b"},
                               {"txtEmpty", ""},
                               {"txtWithChildren", "kept"}}));
    // What is passed over here (the note attribute, the nested entry, the other spelling of the
    // element, the body of txtWithChildren) does not count as a fault.
    EXPECT_EQ(file.faultCount, 0u) << AllFaults(file);
}

TEST(LanguageFileTest, ADocumentTypeIsIgnoredAndItsEntitiesAreNeverExpanded) {
    // An entity bomb and an external entity: both stay the literal reference, nothing is read or grown.
    auto file = LanguageFile::Parse(R"(<!DOCTYPE strings [
  <!ENTITY lol "lol">
  <!ENTITY lol2 "&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;">
  <!ENTITY lol3 "&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;&lol2;">
  <!ENTITY xxe SYSTEM "file:///etc/passwd">
]>
<strings>
  <string name="txtBomb" text="&lol3;"/>
  <string name="txtFile" text="&xxe;"/>
</strings>)");
    EXPECT_EQ(file.tags, (Tags{{"txtBomb", "&lol3;"}, {"txtFile", "&xxe;"}}));
    // The document type is the single fault; the two references left as written add none.
    ASSERT_EQ(file.faultCount, 1u);
    EXPECT_NE(file.faults[0].find("document type declaration is ignored"), std::string::npos)
        << file.faults[0];
}

TEST(LanguageFileTest, MalformedEntriesAreSkippedAndOfARepeatedNameTheFirstIsKept) {
    struct Case {
        const char* entry;
        const char* fault;
    };
    // The byte 0xFF never occurs in UTF-8, U+D800 is a surrogate that UTF-8 may not encode, and
    // 0xC0 0xAF is an overlong form of '/'. A bad text is reported under its entry's name, but a
    // bad name is not quoted, so the message itself stays readable.
    const Case cases[] = {
        {R"(<string text="no name"/>)", "line 3: an entry without a name is skipped"},
        {R"(<string name="" text="empty name"/>)", "line 3: an entry without a name is skipped"},
        {R"(<string name="txtNoText"/>)", "line 3: entry \"txtNoText\" has no text and is skipped"},
        {"<string name=\"txtBytes\" text=\"\xff\xfe\"/>",
         "line 3: entry \"txtBytes\" is not valid UTF-8 and is skipped"},
        {R"(<string name="txtSurrogate" text="&#xD800;"/>)",
         "line 3: entry \"txtSurrogate\" is not valid UTF-8 and is skipped"},
        {"<string name=\"\xc0\xafx\" text=\"overlong\"/>",
         "line 3: an entry whose name is not valid UTF-8 is skipped"},
        {R"(<string name="txtOk" text="second"/>)",
         "line 3: entry \"txtOk\" repeats the name of line 2; the first is kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        auto file = LanguageFile::Parse(std::string("<strings>\n<string name=\"txtOk\" text=\"first\"/>\n") +
                                        c.entry + "\n<string name=\"txtAfter\" text=\"after\"/>\n</strings>");
        EXPECT_EQ(file.tags, (Tags{{"txtOk", "first"}, {"txtAfter", "after"}}));
        ASSERT_EQ(file.faults.size(), 1u) << AllFaults(file);
        EXPECT_EQ(file.faults[0], c.fault);
    }
}

TEST(LanguageFileTest, ADocumentThatIsNotWellFormedKeepsTheEntriesCompleteBeforeTheFault) {
    struct Case {
        const char* name;
        std::string bytes;
        Tags tags;
    };
    const std::string head = "<strings>\n<string name=\"a\" text=\"A\"/>\n";
    // An entry counts once its own tag is closed: cut inside its text, b is dropped, but an
    // unclosed root or a wrong closing tag leaves b in place. The '>' in "x > y" is inside quotes
    // and so does not close the tag. The binary case gives its length, because the string would
    // otherwise end at its leading zero byte.
    const Case cases[] = {
        {"cut inside a text", head + "<string name=\"b\" text=\"cut", {{"a", "A"}}},
        {"cut after an entry", head + "<string name=\"b\" text=\"B\"/>", {{"a", "A"}, {"b", "B"}}},
        {"a '>' inside a cut text", head + "<string name=\"b\" text=\"x > y", {{"a", "A"}}},
        {"a bad closing tag", head + "<string name=\"b\" text=\"B\"/></wrong>", {{"a", "A"}, {"b", "B"}}},
        {"an unquoted attribute", head + "<string name=b text=\"B\"/></strings>", {{"a", "A"}}},
        {"nothing but text", "just words", {}},
        {"empty", "", {}},
        {"binary", std::string("\0\x01\x02<\xff", 5), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto file = LanguageFile::Parse(c.bytes);
        EXPECT_EQ(file.tags, c.tags);
        ASSERT_GE(file.faultCount, 1u);
        EXPECT_NE(AllFaults(file).find("not well-formed XML"), std::string::npos) << AllFaults(file);
    }
}

TEST(LanguageFileTest, TheSummaryIsOneLineNamingTheFileAndCountingWhatItDoesNotDescribe) {
    std::string bytes = "<strings>\n";
    for (int i = 0; i < 8; ++i) bytes += "<string name=\"x&#10;y\" text=\"\"/>\n";
    auto file = LanguageFile::Parse(bytes + "</strings>");
    EXPECT_EQ(file.tags.size(), 1u);
    EXPECT_EQ(file.faultCount, 7u);
    EXPECT_EQ(file.faults.size(), LanguageFile::kDescribedFaults);
    const std::string line = file.Summary("languages/FR.xml");
    // The newline of the name is shown as '?', which keeps the summary on one line. rfind with
    // position 0 tests for a prefix.
    EXPECT_EQ(line.rfind("languages/FR.xml: line 3: entry \"x?y\" repeats the name of line 2", 0), 0u)
        << line;
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // Seven faults with "2 more" means five are described, so a change of kDescribedFaults must be
    // followed here.
    EXPECT_NE(line.find("; and 2 more"), std::string::npos) << line;
}

// Damaged copies of a good file, as a fuzzer makes them: the reader never fails, and what it keeps is
// well-formed text that a label can show.
TEST(LanguageFileTest, DamagedFilesGiveValidTextsAndOneLineSummaries) {
    const std::string good =
        "<strings>\n<string name=\"txtOk\" text=\"D&apos;accord\"/>\n<string name=\"txtDay_FR\" text=\"Jour "
        "{0}\"/>\n"
        "<string name=\"txtRu\" text=\"День\"/>\n</strings>\n";
    // The seed is fixed and the output of mt19937 is set by the standard, so a failing round comes
    // back on the next run.
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes = good;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = random() % bytes.size();
            switch (random() % 3) {
                case 0:
                    bytes[at] = static_cast<char>(random() % 256);
                    break;
                case 1:
                    // erase stops at the end of the string, so a count of up to 8 is fine even at
                    // the last byte.
                    bytes.erase(at, 1 + random() % 8);
                    break;
                default:
                    // The literal holds ten characters and its closing zero byte, so index 10
                    // inserts a NUL. 0xD0 alone starts a two-byte sequence that it does not
                    // finish.
                    bytes.insert(at, 1, "<>\"'&;/=\xd0\xff"[random() % 11]);
                    break;
            }
            // An empty string would make the modulo by bytes.size() in the next edit divide by
            // zero.
            if (bytes.empty()) bytes = "<";
        }
        auto file = LanguageFile::Parse(bytes);
        for (const auto& [tag, text] : file.tags) {
            EXPECT_FALSE(tag.empty());
            EXPECT_TRUE(Testing::DecodeUtf8(tag) && Testing::DecodeUtf8(text)) << bytes;
        }
        EXPECT_EQ(file.Summary("f").find('\n'), std::string::npos);
        EXPECT_LE(file.faults.size(), LanguageFile::kDescribedFaults);
    }
}

}  // namespace
}  // namespace Tilvane::Localization
