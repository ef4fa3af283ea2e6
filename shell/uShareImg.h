#pragma once
// TFShareImg ("请用微信拍照分享即可"): the company's personal referral link as
// a QR code on a designed picture, to photograph and send to a friend. The
// link is ShareLink (shell/uShareC.h) on our web site: the company account's
// mobile number and the user's id, scrambled behind the "#".
//
// DrawQRCode(text): the QR code of the text's UTF-8 bytes preceded by the
// byte-order mark, with a quiet zone of 1 module, drawn 4 pixels per module:
// n x n modules (quiet zone included) give a white picture of 4n x 4n
// pixels with a black 4 x 4 square per dark module. A null picture for an
// empty text or a text too long for a code.
//
// ShowShareImg creates the window, Init (the main window's left edge and
// width, 30 pixels below its top and 30 shorter; maximized when shown),
// shows it modally and frees it. Main thread only.

#include <QImage>
#include <QString>

#include <string>

#include "ui/uFormParent.h"

class QLabel;
class QPushButton;

inline constexpr int kQrModulePixels = 4;
inline constexpr int kQrQuietZone = 1;

QImage DrawQRCode(const std::string& zText);

class TFShareImg : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFShareImg(QWidget* parent = nullptr);
  ~TFShareImg() override;

  QWidget* pnlBack;    // the grey background
  QWidget* pnlImg;     // the designed picture, centred on every resize
  QLabel* lblTitle;
  QLabel* imgQRCode;
  QLabel* lblTip;
  QPushButton* SBtn_No;  // "关闭"

  // Places the window over the main window and draws the link's code.
  void Init();
  // The link the code carries.
  const std::string& Link() const { return FLink; }
  const QImage& Code() const { return FCode; }

 protected:
  void resizeEvent(QResizeEvent* e) override;

 private:
  void CenterImg();
  std::string FLink;
  QImage FCode;
};

void ShowShareImg();
