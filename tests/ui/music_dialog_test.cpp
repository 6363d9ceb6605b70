/*
 * Tests the file dialog behind SpeedButton1 and what its outcome sends to the music device, using
 * Qt's own dialog and a temporary home folder. The fixture redirects the environment, gives
 * MediaPlayer1 a fake device that notes its calls, and opens the music panel so that the button
 * can be clicked. A test queues a function with Then and clicks the button; the function works
 * inside the open dialog, and the checks on device->calls follow when the click has returned.
 */
#include "tests/ui/fake_music_device.h"
#include "tests/ui/program_windows.h"

#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QTreeView>

// The real dialog, with a home folder of the test's own.
class MusicDialog : public ProgramWindows {
protected:
    void SetUp() override
    {
        // Both variables are redirected before the base set-up, so whatever the program reads from
        // them while starting already points to the temporary folder.
        savedHome = qgetenv("HOME");
        savedConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", home.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        ProgramWindows::SetUp();
        // The player owns the fake device, but its record is shared, so the test can still read
        // the calls after giving the device away.
        form->MediaPlayer1->SetDevice(std::make_unique<FakeMusicDevice>(device));
        ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("tunes")));
        tune = home.filePath(QStringLiteral("tunes/tune.mid"));
        QFile file(tune);
        // Opening for writing creates the empty file. It has to exist, because the dialog accepts
        // existing files only.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        PressAndRelease(form->Image3);
    }
    void TearDown() override
    {
        // The program's windows go first, while the variables still name the temporary folder; the
        // saved values come back afterwards.
        ProgramWindows::TearDown();
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    }

    // Deletes the folder and its files when the fixture object is destroyed, which is after
    // TearDown.
    QTemporaryDir home;
    QByteArray savedHome, savedConfig;
    QString tune;
    std::shared_ptr<FakeMusicDevice::Shared> device = std::make_shared<FakeMusicDevice::Shared>();
};

TEST_F(MusicDialog, FirstFolderIsMusicWhenThereIsOneElseHome)
{
    EXPECT_EQ(OpenDialog::FirstFolder(), home.path());
    // FirstFolder looks at the disk on each call, so creating the folder between the two calls is
    // enough to change its answer.
    ASSERT_TRUE(QDir(home.path()).mkdir(QStringLiteral("Music")));
    EXPECT_EQ(OpenDialog::FirstFolder(), home.filePath(QStringLiteral("Music")));
}

// Typed into Qt's own dialog as a player types it, with its completion list
// open, and taken with one Return: the file opens, nothing of the dialog stays
// to swallow the next click, the next opening offers the file in its folder,
// and the current directory stays where the cues are.
TEST_F(MusicDialog, ChosenFileIsOpenedAndOfferedAgain)
{
    const QString startDir = QDir::currentPath();
    ASSERT_NE(startDir, home.path());
    QString firstFolder;
    // Becomes null by itself when the dialog is deleted, so its end can be checked later without
    // touching a dead object.
    QPointer<QFileDialog> firstDialog;
    Then([&](QWindow* w) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        firstDialog = dialog;
        EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
        EXPECT_EQ(dialog->nameFilters(), QStringList{QStringLiteral("Midi Files (*.mid)")});
        EXPECT_EQ(dialog->defaultSuffix(), QStringLiteral("mid"));
        firstFolder = dialog->directory().absolutePath();
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        // Keys sent before the field has the focus could land elsewhere and leave the name
        // incomplete.
        ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
        // Sent one character at a time with events handled in between, as the completion list
        // opens in response to typing.
        for (QChar c : tune) {
            QTest::keyClick(w, c.toLatin1());
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
            << "no completion list: the test would not show what a player meets";
        QTest::keyClick(w, Qt::Key_Return);
    });
    QTest::mouseClick(window, Qt::LeftButton, {}, Center(form->SpeedButton1));
    ASSERT_EQ(showings.size(), 1u);
    EXPECT_EQ(firstFolder, QDir(home.path()).absolutePath());
    EXPECT_EQ(device->calls, (std::vector<std::string>{"Prepare", "Open " + tune.toStdString()}));
    EXPECT_EQ(QDir::currentPath(), startDir);
    EXPECT_TRUE(firstDialog.isNull()) << "the dialog outlived its closing";
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the completion list stayed";
    QTest::mouseClick(window, Qt::LeftButton, {}, Center(form->MediaPlayer1->Button(BarButton::Play)));
    EXPECT_EQ(device->calls.back(), "Play") << "the first click after the dialog reaches the bar";

    QStringList offered;
    QString offeredFolder;
    Then([&](QWindow*) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        offered = dialog->selectedFiles();
        offeredFolder = dialog->directory().absolutePath();
        dialog->reject();
    });
    QTest::mouseClick(window, Qt::LeftButton, {}, Center(form->SpeedButton1));
    EXPECT_EQ(offered, QStringList{tune});
    EXPECT_EQ(offeredFolder, QFileInfo(tune).absolutePath());
    // Each opening of the dialog adds a Prepare, and only a chosen file adds an Open, so the
    // cancelled second round ends the list with Prepare alone.
    EXPECT_EQ(device->calls, (std::vector<std::string>{"Prepare", "Open " + tune.toStdString(), "Play", "Prepare"})) << "cancelled";
}

// Qt's own dialog opens wide enough for its detail columns: a file's size,
// type and date are read whole, not cut to "612…tes".
TEST_F(MusicDialog, TheDetailColumnsFitTheirTexts)
{
    QFile sized(home.filePath(QStringLiteral("tunes/a longer name of a tune.mid")));
    ASSERT_TRUE(sized.open(QIODevice::WriteOnly));
    // The long name and the 612 bytes give two columns wide texts. With tune.mid the folder now
    // holds the two files the wait below counts.
    sized.write(QByteArray(612, 'x'));
    sized.close();
    ASSERT_NO_FATAL_FAILURE(Then([&](QWindow*) {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->setDirectory(QFileInfo(tune).absolutePath());
        auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        ASSERT_NE(files, nullptr);
        // Qt's file model reads a folder in the background, so the rows have to be awaited;
        // measured too early, the columns would have no texts to fit.
        ASSERT_TRUE(QTest::qWaitFor([&] { return files->isVisible() && files->model()->rowCount(files->rootIndex()) == 2; }))
            << "the folder's two files never showed";
        QHeaderView* header = files->header();
        // The call is virtual, so the tree's own measure is used even through the base class
        // pointer.
        const QAbstractItemView* view = files;  // the widest cell of a column, public here
        for (int column = 0; column < 4; ++column) {
            SCOPED_TRACE(header->model()->headerData(column, Qt::Horizontal).toString().toStdString());
            EXPECT_FALSE(header->isSectionHidden(column));
            EXPECT_GE(header->sectionSize(column), view->sizeHintForColumn(column));
        }
        // The width has an upper limit too: the dialog may not grow beyond the usable part of the
        // screen.
        EXPECT_LE(dialog->frameGeometry().width(), QGuiApplication::primaryScreen()->availableGeometry().width());
        dialog->reject();
    }));
    QTest::mouseClick(window, Qt::LeftButton, {}, Center(form->SpeedButton1));
    ASSERT_EQ(showings.size(), 1u);
}
