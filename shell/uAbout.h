#pragma once
// TFAbout: the about box: the product caption, the build and our web
// address, closed with "确定". ShowAbout shows one modally.

#include "ui/uFormParent.h"

class QLabel;
class QPushButton;

// The web address the about box shows.
inline constexpr const char* cAboutWeb = "https://hengsuan.example/";

class TFAbout : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFAbout(QWidget* parent = nullptr);

  QLabel* lbl_Product;
  QLabel* lbl_Build;
  QLabel* lbl_Web;
  QPushButton* SBtn_Ok;
};

// Shows the about box modally (through TDlg::ExecModal).
void ShowAbout();
