// The windows put their controls where the pictures were drawn for them: each
// button over its pressed twin in the backdrop, each square on its cell.

#include "assets/pictures/card_art.h"
#include "assets/pictures/main_art.h"
#include "tests/ui/program_windows.h"

#include <QLineEdit>

namespace {

using Places = ProgramWindows;

TEST_F(Places, EveryControlSitsWhereItsPictureWasDrawn)
{
    const std::vector<art::MenuButton>& menu = art::menuButtons();
    // Stops the test here if the count differs, since the rows below index entries 0 to 5.
    ASSERT_EQ(menu.size(), 6u);
    // Pairs each control with its rectangle from the art headers, so moving either one alone fails
    // the test.
    const std::pair<const QWidget*, QRect> rows[] = {
        {form->Image2, menu[0].rect},
        {form->Image3, menu[1].rect},
        {form->Image4, menu[2].rect},
        {form->Image5, menu[3].rect},
        {form->Image6, menu[4].rect},
        {form->Image7, menu[5].rect},
        {form->SCORE, art::kScoreBox},
        {form->Label1, art::kPublisherLogo},
        {form->InfoLabel, art::kInfoArea},
        {form->Label2, art::kMakerLogo},
        {form2->OK_BUTTON(), art::kCardOk.rect},
        {form3->Yes(), art::kYes.rect},
        {form3->No(), art::kNo.rect},
        {form4->OK(), art::kFameOk.rect},
        {form5->Edit1(), art::kNameField},
    };
    // The message gives the window as well as the control, because the rows span several windows.
    for (const auto& [control, drawn] : rows)
        EXPECT_EQ(control->geometry(), drawn) << control->window()->objectName().toStdString() << ' ' << control->objectName().toStdString();
    // Square i of the form and rectangle i of the art must use the same numbering, 0 to 63; a
    // swapped pair fails at both indices.
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(form->BoardSquares[i]->geometry(), art::boardSquareRect(i)) << "square " << i;
}

}
