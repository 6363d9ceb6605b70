// Start-up reads only the pictures that are on screen: a card's pictures and
// the main window's hidden holders are read when first shown or copied, and
// are then the same pixels that reading them at once gives.
#include "tests/ui/program_windows.h"

namespace {

// The pictures a window names by file.
std::vector<PictureControl*> FilePicturesOf(QWidget* window)
{
    std::vector<PictureControl*> pictures;
    for (PictureControl* control : window->findChildren<PictureControl*>())
        if (!control->pictureFile().isEmpty())
            pictures.push_back(control);
    return pictures;
}

void ExpectReadAsAtOnce(const PictureControl* control)
{
    EXPECT_FALSE(control->pictureWaiting()) << control->objectName().toStdString();
    const QPixmap atOnce = LoadPixmapForRatio(control->pictureFile(), qApp->devicePixelRatio());
    EXPECT_EQ(control->picture().devicePixelRatio(), atOnce.devicePixelRatio()) << control->objectName().toStdString();
    EXPECT_TRUE(control->picture().toImage() == atOnce.toImage()) << control->objectName().toStdString();
}

class PictureReading : public ProgramWindows {
protected:
    std::vector<QWidget*> Cards() const { return {form2, form3, form4, form5}; }
    std::vector<PictureControl*> Holders() const { return {form->b_D, form->b_S, form->music_in, form->Image8}; }
};

TEST_F(PictureReading, StartReadsNoPictureThatIsNotOnScreen)
{
    for (QWidget* card : Cards()) {
        const auto pictures = FilePicturesOf(card);
        EXPECT_GE(pictures.size(), 2u) << card->objectName().toStdString();
        for (const PictureControl* picture : pictures)
            EXPECT_TRUE(picture->pictureWaiting())
                << card->objectName().toStdString() << " " << picture->objectName().toStdString();
    }
    for (const PictureControl* holder : Holders())
        EXPECT_TRUE(holder->pictureWaiting()) << holder->objectName().toStdString();
    // On screen, or copied onto it: the menu, the music button's and the squares' pictures.
    for (const PictureControl* shown : {form->Image2, form->Image4, form->Image5, form->Image6, form->Image7,
                                        form->music_out, form->b0, form->b_K})
        ExpectReadAsAtOnce(shown);
}

TEST_F(PictureReading, AShownCardReadsWhatItShowsAndNothingElse)
{
    for (QWidget* card : Cards()) {
        card->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(card));
        card->repaint();
        for (const PictureControl* picture : FilePicturesOf(card)) {
            if (picture->isVisibleTo(card))
                ExpectReadAsAtOnce(picture);
            else  // a holder, only ever copied
                EXPECT_TRUE(picture->pictureWaiting()) << picture->objectName().toStdString();
        }
        card->hide();
    }
}

TEST_F(PictureReading, AHolderIsReadWhenCopied)
{
    form3->INFO()->setPicture(form3->QUIT()->picture());
    ExpectReadAsAtOnce(form3->QUIT());
    EXPECT_TRUE(form3->INFO()->picture().toImage() == form3->QUIT()->picture().toImage());
    EXPECT_TRUE(form3->NEW()->pictureWaiting());

    form->ToggleMusicPanel();
    QCoreApplication::sendPostedEvents();
    form->repaint();
    ExpectReadAsAtOnce(form->music_in);
    ExpectReadAsAtOnce(form->Image8);
    EXPECT_TRUE(form->Image3->picture().toImage() == form->music_in->picture().toImage());

    MoveOnce();
    ExpectReadAsAtOnce(form->b_D);
    EXPECT_TRUE(form->b_S->pictureWaiting()) << "the spare look is never copied";
}

}  // namespace
