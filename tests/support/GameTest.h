#pragma once

#include "support/GameDriver.h"

#include <gmock/gmock.h>

using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::Not;

// A test that plays the game. It fails if the game logs any error, such as a missing asset, that it did not expect.
class GameTest : public testing::Test, public GameDriver {
protected:
    // Checks that an error with these words was logged, and forgets all such errors.
    void expectError(std::string_view words) {
        const auto mentions = [words](const std::string& line) { return line.find(words) != std::string::npos; };
        EXPECT_GT(std::erase_if(errors, mentions), 0u) << "no error mentions " << words;
    }

    void TearDown() override {
        quit();
        EXPECT_THAT(errors, IsEmpty());
    }
};
