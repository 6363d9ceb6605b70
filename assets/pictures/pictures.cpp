#include "pictures.h"

namespace brambleroute {

QIcon knightIcon() {
    QIcon icon;
    icon.addFile(QStringLiteral(":/pictures/knight_icon.png"), QSize(32, 32));
    for (int side : {16, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/pictures/knight_icon_%1.png").arg(side), QSize(side, side));
    return icon;
}

}  // namespace brambleroute
