/*
 * Feeds damaged JSON texts to the mapper check, which answers with an empty string when it has
 * nothing to report. Each round picks a seed document, applies one to eight random edits and runs
 * the check on the result.
 */
#include "tests/utilities/json/MapperFuzzCheck.h"

#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace MapperTest {

// A bounded run of random and mutated documents (the libFuzzer target in tests/fuzz explores
// further); a fixed seed keeps it repeatable.
TEST(JSONHelperFuzzTest, RandomAndMutatedDocumentsNeverCrash) {
    const std::vector<std::string> seeds = {
        R"J({"items": [{"id": 1, "tags": ["a", "b\\"]}], "curves": {"fade": [0, 0.5, 1]},
            "byName": {"x": {"id": 2}}, "extra": null, "grid": [[1], []], "any": {"k": [true, null]},
            "big": 9007199254740993, "ratio": 0.1, "scale": "1,000.5", "level": 255, "flag": false,
            "text": "q\"uote\n"})J",
        R"J([1, -2, 3.5e300, "(7)", " 1,000 ", {"a": {}}, []])J",
        R"J({"items": {}, "curves": [], "level": 300, "big": 1e3, "extra": {"id": "12"}})J",
    };
    // Mixes JSON punctuation, digits and letters of its keywords with bytes that can break the
    // UTF-8 encoding.
    const std::string alphabet = "{}[]\":,.-+eE0123456789 \\ntrufalsn\x01\xff\xc5\x82";
    std::mt19937 rng(20240601);
    // A plain remainder keeps the sequence the same across standard libraries, which their
    // distributions do not promise. `n` must not be 0.
    auto pick = [&](size_t n) { return static_cast<size_t>(rng() % n); };

    for (int iteration = 0; iteration < 2500; ++iteration) {
        std::string text = seeds[pick(seeds.size())];
        int mutations = 1 + static_cast<int>(pick(8));
        // Stops once the text is empty, since `pick(0)` would divide by zero.
        for (int m = 0; m < mutations && !text.empty(); ++m) {
            size_t at = pick(text.size());
            switch (pick(5)) {
            case 0:
                text[at] = alphabet[pick(alphabet.size())];
                break;
            case 1:
                text.insert(at, 1, alphabet[pick(alphabet.size())]);
                break;
            case 2:
                // Erasing past the end is allowed and just removes the rest.
                text.erase(at, 1 + pick(4));
                break;
            case 3: // repeat a slice, which can nest deeply
                text.insert(at, text.substr(at, 1 + pick(6)), 0, std::string::npos);
                break;
            default:
                // Up to 400 equal opening brackets in one edit test the handling of depth.
                text.insert(at, std::string(1 + pick(400), "[{"[pick(2)]));
                break;
            }
        }
        // Every tenth round drops the edited text for 0 to 63 random bytes, which need not
        // resemble JSON.
        if (iteration % 10 == 0) {
            text.assign(pick(64), '\0');
            for (char& c : text) {
                c = static_cast<char>(rng());
            }
        }
        ASSERT_EQ(CheckMapperOn(text), "") << text;
    }
}

} // namespace MapperTest
