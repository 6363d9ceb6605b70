// An error's English text, filled in from its identity and arguments.
#include "errors/game_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(FillIn, EachPlaceholderTakesThePartOfItsNumberInOnePass)
{
    struct Case {
        const char* text;
        std::vector<std::string> parts;
        const char* filled;
    };
    const Case cases[] = {
        {"'%1' is %2", {"a", "b"}, "'a' is b"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1%1", {"x"}, "xx"},
        // a part is not read again, so its own placeholders stay
        {"%1 and %2", {"%2", "%1"}, "%2 and %1"},
        // a placeholder without its part, and what is no placeholder, stay
        {"%1 %2", {"a"}, "a %2"},
        {"%0 and 100% and %", {"a"}, "%0 and 100% and %"},
        {"%1", {""}, ""},
        {"", {"a"}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FillInErrorText(c.text, c.parts), c.filled) << c.text;
}

TEST(GameError, WhatIsTheEnglishFilledInWithEveryArgument)
{
    struct Case {
        GameError error;
        const char* what;
    };
    const Case cases[] = {
        {GameError(ErrorId::StoreNotWritten, {"0"}), "Failed to set data for '0'"},
        {GameError(ErrorId::NotAnInteger, {"12 "}), "'12 ' is not a valid integer value"},
        {GameError(ErrorId::JpegEmpty), "Empty JPEG picture"},
        // an identity as an argument is its English text
        {GameError(ErrorId::LibraryText, {ErrorId::UnknownError}), "Unknown error"},
        {GameError(ErrorId::LibraryText, {"Not a JPEG file"}), "Not a JPEG file"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.error.what(), c.what);
}

TEST(GameError, KeepsItsIdentityAndArgumentsForTheWindows)
{
    const GameError error(ErrorId::PictureUnreadable, {":/pictures/a.png", ErrorId::JpegEmpty});
    EXPECT_EQ(error.Id(), ErrorId::PictureUnreadable);
    ASSERT_EQ(error.Arguments().size(), 2u);
    EXPECT_EQ(std::get<std::string>(error.Arguments()[0]), ":/pictures/a.png");
    EXPECT_EQ(std::get<ErrorId>(error.Arguments()[1]), ErrorId::JpegEmpty);
}

}
