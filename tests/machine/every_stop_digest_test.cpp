// Every output of the draw's record and the evaluation, over all 22^5 stop
// combinations at each betCost, folded into one digest a betCost and pinned.
// Any change to a pay, a flag, a cleared cell, patternSum, symbolWon, a timer,
// reelStop or reelTop for any stops changes the digest; the total of the unit
// wins says at once whether the pays themselves moved.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <ostream>
#include <string>
#include "machine/evaluation.h"
#include "machine/reel_draw.h"
#include "machine/reel_strips.h"

namespace {

using namespace machine;

// A word a step, xor then multiply by the 64-bit FNV prime, in four lanes
// taken in turn so that neighbouring steps overlap. Each step is a bijection
// of its lane, so a change to any one word always changes the digest.
class Digest {
public:
    void add(uint64_t word) {
        uint64_t& lane = lanes_[next_++ % lanes_.size()];
        lane = (lane ^ word) * kPrime;
    }
    uint64_t value() const {
        uint64_t v = kOffset;
        for (uint64_t lane : lanes_) v = (v ^ lane) * kPrime;
        return v;
    }

private:
    static constexpr uint64_t kOffset = 14695981039346656037ULL;
    static constexpr uint64_t kPrime = 1099511628211ULL;
    std::array<uint64_t, 4> lanes_{kOffset, kOffset + 1, kOffset + 2, kOffset + 3};
    size_t next_ = 0;
};

template <typename T, size_t N>
void addAll(Digest& d, const std::array<T, N>& values) {
    for (T v : values) d.add(static_cast<uint64_t>(v));
}

struct Outcome {
    uint64_t digest = 0;
    int64_t totalCoins = 0;  // sum of spinWin over every combination
};

// Each combination as a spin meets it: the preamble's clearing, the five
// records, the evaluation; then every field they write goes into the digest.
Outcome everyStop(int16_t betCost) {
    MachineState st;
    Digest d;
    int64_t total = 0;
    std::array<int, kReels> stops{};
    for (int combination = 0; combination < kStops * kStops * kStops * kStops * kStops; ++combination) {
        int rest = combination;
        for (int reel = kReels; reel >= 1; --reel) {
            stops[static_cast<size_t>(reel - 1)] = rest % kStops + 1;
            rest /= kStops;
        }
        clearSpinFlags(st);
        clearSpinCells(st);
        for (int reel = 1; reel <= kReels; ++reel) recordReel(st, reel, stops[static_cast<size_t>(reel - 1)]);
        const Evaluation ev = evaluateSpin(st, betCost);

        d.add(std::bit_cast<uint32_t>(ev.spinWin));
        d.add(static_cast<uint64_t>(ev.scatterTimer) | static_cast<uint64_t>(ev.ballTimer) << 1 |
              static_cast<uint64_t>(ev.portraitTimer) << 2);
        for (const CellArray& cells : st.symbolCells)
            for (Fixed4 v : cells) d.add(static_cast<uint64_t>(v.count()));
        addAll(d, st.scatterFlag);
        addAll(d, st.ballFlag);
        addAll(d, st.reelScatterCell);
        addAll(d, st.reelStop);
        addAll(d, st.reelTop);
        total += static_cast<int64_t>(ev.spinWin);
    }
    return {d.value(), total};
}

struct Pinned {
    int16_t betCost;
    int64_t totalCoins;
    uint64_t digest;
};

void PrintTo(const Pinned& p, std::ostream* os) { *os << "betCost " << p.betCost; }

class EveryStop : public testing::TestWithParam<Pinned> {};

TEST_P(EveryStop, recordAndEvaluationGiveThePinnedDigest) {
    const Pinned& p = GetParam();
    const Outcome got = everyStop(p.betCost);
    EXPECT_EQ(got.totalCoins, p.totalCoins);
    EXPECT_EQ(got.digest, p.digest) << std::hex << "0x" << got.digest;
}

INSTANTIATE_TEST_SUITE_P(EachBetCost, EveryStop,
                         testing::Values(Pinned{1, 28861368, 0xb47ed8679e4b5e1d},
                                         Pinned{3, 80120544, 0x085e15e8eafde1cd},
                                         Pinned{7, 220619376, 0x6f531e8c9a1e81ad},
                                         Pinned{15, 360677160, 0xc82e30a9a1bbf67d},
                                         Pinned{25, 553329240, 0x743eeab3b637501d}),
                         [](const testing::TestParamInfo<Pinned>& param) {
                             return "betCost" + std::to_string(param.param.betCost);
                         });

}  // namespace
