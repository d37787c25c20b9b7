#include "picture/PicEdgeFrm.h"

#include "core/MainFrm.h"

PicEdgeFrm::PicEdgeFrm(MainFrm* main) : QDialog(main) { setObjectName(QStringLiteral("PicEdgeFrm")); }

PicEdgeFrm::~PicEdgeFrm() = default;

bool PicEdgeFrm::Load_Picture(const QString&) { return false; }
