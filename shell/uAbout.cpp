/*
 * Builds a fixed-size box whose controls sit at pixel positions, and shows it modally for the
 * length of one call.
 */
#include "uAbout.h"

#include <QLabel>
#include <QPushButton>

#include <memory>

#include "shell/uImgLists.h"
#include "shell/uLogonC.h"
#include "ui/uDialog.h"

TFAbout::TFAbout(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FAbout"));
  setWindowTitle(QStringLiteral("关于恒算宝"));
  setFixedSize(360, 200);

  auto* logo = new QLabel(this);
  logo->setObjectName(QStringLiteral("img_Logo"));
  logo->setGeometry(28, 30, 48, 48);
  logo->setPixmap(TImgLists::Pixmap(TImgList::Module, 12, 48));

  lbl_Product = new QLabel(QStringLiteral("珑禾 · 恒算宝V9"), this);
  lbl_Product->setObjectName(QStringLiteral("lbl_Product"));
  lbl_Product->setGeometry(96, 28, 240, 28);
  // The font is changed on a copy and has to be set back to take effect.
  QFont f = lbl_Product->font();
  f.setPointSize(14);
  f.setBold(true);
  lbl_Product->setFont(f);

  lbl_Build = new QLabel(QString::fromUtf8(cLogonBuild), this);
  lbl_Build->setObjectName(QStringLiteral("lbl_Build"));
  lbl_Build->setGeometry(96, 60, 240, 20);

  lbl_Web = new QLabel(this);
  lbl_Web->setObjectName(QStringLiteral("lbl_Web"));
  lbl_Web->setTextFormat(Qt::RichText);
  // The single argument fills both %1 places, so the link's target and its visible text are the
  // same.
  lbl_Web->setText(QStringLiteral("<a href=\"%1\">%1</a>").arg(QString::fromUtf8(cAboutWeb)));
  // Qt opens the link itself, so no slot is connected.
  lbl_Web->setOpenExternalLinks(true);
  lbl_Web->setGeometry(96, 86, 240, 20);

  SBtn_Ok = AddButton("SBtn_Ok", QStringLiteral("确定"), QRect(130, 142, 100, 31));
  BlueGetColoring(SBtn_Ok);
  SBtn_Ok->setDefault(true);
  connect(SBtn_Ok, &QPushButton::clicked, this, [this] { done(1); });
}

void ShowAbout() {
  // The box has no parent; the unique_ptr frees it once ExecModal has returned.
  auto box = std::make_unique<TFAbout>();
  TDlg::ExecModal(box.get());
}
