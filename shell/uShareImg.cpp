/*
 * Turns the signed-on user's referral link into a QR code and shows it on a poster-like window.
 * Init must run after construction and before showing: it places the window, builds the link,
 * draws the code and hands the picture to the label. The link and the picture are kept in FLink
 * and FCode, where the accessors read them. CenterImg does the layout, once from Init and again on
 * each resize.
 */
#include "shell/uShareImg.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include <qrencode.h>

#include <memory>

#include "platform/Skin.h"
#include "shell/uAbout.h"
#include "shell/uMainForm.h"
#include "shell/uShareC.h"
#include "shell/uUserMain.h"
#include "ui/uDialog.h"

namespace {

constexpr int kImgW = 420;
constexpr int kImgH = 560;
constexpr int kBtnW = 88;
constexpr int kBtnH = 32;

// Our web site without the closing "/".
std::string WebSite() {
  // kSharePage begins with "/", so a slash left at the end here would be doubled in the link.
  std::string site = cAboutWeb;
  while (!site.empty() && site.back() == '/') site.pop_back();
  return site;
}

}  // namespace

QImage DrawQRCode(const std::string& zText) {
  if (zText.empty()) return {};
  // The mark adds three bytes, so the encoded length is the text's size plus 3.
  const std::string bytes = "\xEF\xBB\xBF" + zText;
  // Version 0 lets the library pick the smallest symbol that holds the bytes, at the lowest error
  // correction level. The deleter frees the symbol on every return path.
  std::unique_ptr<QRcode, void (*)(QRcode*)> code(
      QRcode_encodeData(static_cast<int>(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.data()), 0,
                        QR_ECLEVEL_L),
      &QRcode_free);
  if (!code) return {};
  // The quiet zone counts on both sides: a symbol 21 modules wide gives 21 + 2 = 23 modules, hence
  // a picture of 92 x 92 pixels.
  const int modules = code->width + 2 * kQrQuietZone;
  const int px = modules * kQrModulePixels;
  QImage img(px, px, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  // The symbol is stored row by row, one byte per module, and only the lowest bit tells dark from
  // light; the other bits must be masked off.
  for (int y = 0; y < code->width; ++y)
    for (int x = 0; x < code->width; ++x)
      if (code->data[y * code->width + x] & 1)
        p.fillRect((x + kQrQuietZone) * kQrModulePixels, (y + kQrQuietZone) * kQrModulePixels, kQrModulePixels,
                   kQrModulePixels, Qt::black);
  return img;
}

TFShareImg::TFShareImg(QWidget* parent) : TFFormParent(parent) {
  setObjectName(QStringLiteral("FShareImg"));
  setWindowTitle(QStringLiteral("请用微信拍照分享即可"));
  resize(900, 640);

  pnlBack = new QWidget(this);
  pnlBack->setObjectName(QStringLiteral("pnlBack"));
  pnlBack->setAutoFillBackground(true);
  pnlBack->setStyleSheet(QStringLiteral("#pnlBack{background:#E6E6E6;}"));

  pnlImg = new QWidget(pnlBack);
  pnlImg->setObjectName(QStringLiteral("pnlImg"));
  pnlImg->setFixedSize(kImgW, kImgH);
  pnlImg->setStyleSheet(QStringLiteral(
      "#pnlImg{border-radius:12px;background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #FF8A3D,stop:1 #E0502A);}"));

  lblTitle = new QLabel(pnlImg);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  lblTitle->setText(QStringLiteral("恒算宝 · 好友专享"));
  lblTitle->setAlignment(Qt::AlignCenter);
  lblTitle->setGeometry(0, 36, kImgW, 48);
  lblTitle->setStyleSheet(QStringLiteral("color:white;background:transparent;font-size:28px;font-weight:bold;"));

  imgQRCode = new QLabel(pnlImg);
  imgQRCode->setObjectName(QStringLiteral("imgQRCode"));
  imgQRCode->setAlignment(Qt::AlignCenter);
  imgQRCode->setGeometry((kImgW - 260) / 2, 120, 260, 260);
  imgQRCode->setStyleSheet(QStringLiteral("background:white;border-radius:6px;"));

  lblTip = new QLabel(pnlImg);
  lblTip->setObjectName(QStringLiteral("lblTip"));
  lblTip->setText(QStringLiteral("扫一扫二维码，免费注册\n进销存、财务一账通"));
  lblTip->setAlignment(Qt::AlignCenter);
  lblTip->setGeometry(0, 400, kImgW, 80);
  lblTip->setStyleSheet(QStringLiteral("color:white;background:transparent;font-size:17px;"));

  SBtn_No = AddButton("SBtn_No", QStringLiteral("关闭"), QRect(0, 0, kBtnW, kBtnH));
  // pnlBack fills the window, so as its child the button stays above the grey and can still be
  // placed in window coordinates.
  SBtn_No->setParent(pnlBack);
  SBtn_No->setAutoDefault(false);
  RedGetColoring(SBtn_No);
  connect(SBtn_No, &QPushButton::clicked, this, [this] { CloseBtnClick(); });
}

TFShareImg::~TFShareImg() = default;

void TFShareImg::Init() {
  if (fMainForm) {
    const QRect m = fMainForm->geometry();
    // The height never drops below 560 + 80 = 640, so the picture and the button fit: a main
    // window 1080 high gives 1050, one 600 high gives 640.
    setGeometry(m.left(), m.top() + 30, m.width(), std::max(kImgH + 80, m.height() - 30));
  }
  // Set after the geometry, which remains the size to return to when the window leaves the
  // maximized state.
  setWindowState(windowState() | Qt::WindowMaximized);
  FLink = ShareLink(WebSite(), UserMain ? UserMain->E_PhNum() : "", UserMain ? UserMain->U_ID() : "");
  FCode = DrawQRCode(FLink);
  imgQRCode->setPixmap(QPixmap::fromImage(FCode));
  CenterImg();
}

void TFShareImg::resizeEvent(QResizeEvent* e) {
  TFFormParent::resizeEvent(e);
  CenterImg();
}

void TFShareImg::CenterImg() {
  pnlBack->setGeometry(rect());
  // The height taken by the button and its margin is left out of the centring: in a window 640
  // high the picture starts at (640 - 560 - 32 - 16) / 2 = 16. Below 608 the top stays at 0.
  pnlImg->move((width() - pnlImg->width()) / 2, std::max(0, (height() - pnlImg->height() - kBtnH - 16) / 2));
  SBtn_No->move(width() - kBtnW - 16, height() - kBtnH - 16);
}

void ShowShareImg() {
  auto dlg = std::make_unique<TFShareImg>();
  dlg->Init();
  TDlg::ShowDlgM(dlg.get());
}
