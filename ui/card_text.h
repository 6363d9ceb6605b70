#pragma once

#include <QString>

// The picture a card shows, as its caller put it in.
enum class CardPicture {
    None,
    Rules,
    About,
    NewGame,
    Quit,
    PlayAgain
};

// What a screen reader is told about a card: its name ("Play again?") and,
// as its description, the words its picture shows, in plain text.
QString CardName(CardPicture picture);
QString CardDescription(CardPicture picture);

// A text drawn over several lines as one line of plain text.
QString PlainText(const char* drawn);
// Lines drawn one under another, each a sentence of its own: "a\nb" reads "a. b.".
QString LinesAsSentences(const char* drawn);
