#include "ui/center_on_main_form.h"

QPoint CenteredPosition(const QRect& mainOuter, const QSize& windowOuter, const QSize& screen)
{
    // C++ division truncates toward zero, which is the rounding wanted here,
    // also for a window wider than the main window.
    int left = mainOuter.left() + (mainOuter.width() - windowOuter.width()) / 2;
    int top = mainOuter.top() + (mainOuter.height() - windowOuter.height()) / 2;
    if (left + windowOuter.width() > screen.width())
        left = screen.width() - windowOuter.width();
    if (top + windowOuter.height() > screen.height())
        top = screen.height() - windowOuter.height();
    return {left, top};
}
