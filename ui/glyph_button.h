#pragma once

#include <QAbstractButton>
#include <QPixmap>
#include <QString>

// A push button showing one of our pictures on a raised face: the music
// panel's note button and the three buttons of its player bar. The picture is
// read from the program's pictures when the button is first painted, so a
// panel that is never shown costs nothing at start-up.
class GlyphButton : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString pictureName READ pictureName WRITE setPictureName)

public:
    explicit GlyphButton(QWidget* parent = nullptr);

    QString pictureName() const { return pictureName_; }
    void setPictureName(const QString& name);
    // The picture the button shows, at the screen's pixel ratio.
    QPixmap picture() const;

    // The keyboard focus mark, for buttons whose bar holds the focus for them.
    bool focusMarkShown() const { return focusMark_; }
    void setFocusMarkShown(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    // A button that takes the focus itself (for a screen reader's user)
    // answers Enter as it answers Space, and leaves the arrows to its parent.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString pictureName_;
    bool focusMark_ = false;
};
