#pragma once

// The game with the screen reader Orca, as a blind player plays it: the test
// hears only what Orca says (its speech module writes every utterance to a
// log) and presses only Orca's own keys (the keypad's flat review, with
// Insert as Orca's modifier) and the plain keys the game knows.
// Run under tools/with-xvfb tools/with-accessibility-bus tools/with-screen-reader.

#include "tests/app/knight_path.h"
#include "tests/support/whole_program.h"

#include <QRegularExpression>

#include <iostream>
#include <string>
#include <vector>

namespace orcaprogram {

using namespace wholeprogram;
using knightpath::IndexOfPlace;
using knightpath::PlaceOf;

// What Orca said, one utterance a line, read from its speech module's log.
class Speech {
public:
    explicit Speech(QString path) : path_(std::move(path)) { }

    QStringList All() const
    {
        QFile file(path_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }
    // Everything said so far is old; the waits below look only at what comes after.
    void Mark() { mark_ = All().size(); }
    QStringList New() const { return All().mid(mark_); }

    // Waits for an utterance since the mark that matches, and returns its match.
    QRegularExpressionMatch WaitFor(const QString& pattern, int timeoutMs = 15000) const
    {
        const QRegularExpression expression(pattern);
        QRegularExpressionMatch found;
        wholeprogram::WaitFor(
            [&] {
                for (const QString& line : New())
                    if ((found = expression.match(line)).hasMatch())
                        return true;
                return false;
            },
            timeoutMs);
        return found;
    }
    // The first utterance since the mark; empty when Orca stays silent.
    QString First(int timeoutMs = 5000) const
    {
        QStringList said;
        wholeprogram::WaitFor([&] { return !(said = New()).isEmpty(); }, timeoutMs);
        return said.value(0);
    }
    std::string Recent() const { return All().mid(std::max<qsizetype>(0, mark_ - 3)).join(QStringLiteral(" | ")).toStdString(); }

private:
    QString path_;
    qsizetype mark_ = 0;
};

class OrcaProgram : public WholeProgram {
protected:
    void SetUp() override
    {
        WholeProgram::SetUp();
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("BRAMBLEROUTE_SPEECH_LOG")) << "run under tools/with-screen-reader";
        // The game joins the session bus that Orca reads; Orca has switched accessibility on.
        QProcessEnvironment env = game.processEnvironment();
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"));
        game.setProcessEnvironment(env);
        speech.Mark();
    }

    void TearDown() override
    {
        if (HasFailure())
            std::cout << "Orca said:\n"
                      << speech.All().join(u'\n').toStdString() << '\n';
        WholeProgram::TearDown();
    }

    // Presses keys (xdotool's names) and returns the first thing Orca says.
    QString Press(const char* keys)
    {
        speech.Mark();
        EXPECT_TRUE(xdisplay::Xdotool(QStringLiteral("key ") + QLatin1String(keys))) << keys;
        return speech.First();
    }

    // Flat review from the top of the window down to the line Orca reads with `words` in it.
    bool ReviewLineWith(const QString& words)
    {
        QString line = Press("Insert+KP_Home");
        for (int step = 0; step < 24; ++step) {
            if (line.isEmpty()) {
                ADD_FAILURE() << "Orca said nothing to its review key: " << speech.Recent();
                return false;
            }
            if (line.contains(words))
                return true;
            line = Press("KP_Page_Up");
        }
        ADD_FAILURE() << "no line with \"" << words.toStdString() << "\": " << speech.Recent();
        return false;
    }

    // Along the reviewed line to the word `word`.
    bool ReviewWord(const QString& word)
    {
        QString said = Press("KP_Begin");
        for (int step = 0; step < 24; ++step) {
            if (said == word)
                return true;
            said = Press("KP_Right");
        }
        ADD_FAILURE() << "no word \"" << word.toStdString() << "\": " << speech.Recent();
        return false;
    }

    // Reviews to the square and clicks it with Orca's left click.
    void ClickSquare(int index)
    {
        const QString place = QString::fromStdString(PlaceOf(index)) + u',';
        ASSERT_TRUE(ReviewLineWith(place));
        ASSERT_TRUE(ReviewWord(place));
        speech.Mark();
        ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key KP_Divide")));
    }

    // A button's line, then its first word (Orca reviews "High scores" as two).
    void ClickButton(const QString& name)
    {
        ASSERT_TRUE(ReviewLineWith(name));
        ASSERT_TRUE(ReviewWord(name.section(u' ', 0, 0)));
        speech.Mark();
        ASSERT_TRUE(xdisplay::Xdotool(QStringLiteral("key KP_Divide")));
    }

    // The knight's square as Orca says it when the square takes the focus.
    int HeardKnight()
    {
        const QRegularExpressionMatch knight = speech.WaitFor(QStringLiteral(R"(^([a-h][1-8]), knight push button)"));
        EXPECT_TRUE(knight.hasMatch()) << "the knight's square was not said: " << speech.Recent();
        return knight.hasMatch() ? IndexOfPlace(knight.captured(1).toStdString()) : -1;
    }
    bool Heard(const QString& pattern)
    {
        const bool heard = speech.WaitFor(pattern).hasMatch();
        EXPECT_TRUE(heard) << "Orca did not say /" << pattern.toStdString() << "/: " << speech.Recent();
        return heard;
    }

    Speech speech{qEnvironmentVariable("BRAMBLEROUTE_SPEECH_LOG")};
};

}  // namespace orcaprogram
