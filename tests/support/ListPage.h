#pragma once
// The business list page of a record group as the page manager opens it
// (header only; for the tests of screens that link the list page): a tab of
// its own tab widget, shown, set up with the page parameter object of the
// group and activated once. The set-up and the first read then run queued;
// the caller waits for what it needs.

#include <QPointer>
#include <QTabWidget>
#include <QWidget>

#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "ui/uInvList.h"

// zKeep takes the tab widget (the caller deletes it).
inline TFrInvList* ShowListPage(int zGroup, int zWidth, int zHeight, std::vector<QPointer<QWidget>>& zKeep) {
  auto* pages = new QTabWidget;
  pages->resize(zWidth, zHeight + 30);
  zKeep.push_back(pages);
  auto* tab = new QWidget;
  tab->setObjectName(QString::fromStdString("mtTFrInvList" + std::to_string(zGroup)));
  pages->addTab(tab, tab->objectName());
  auto* page = new TFrInvList(tab);
  page->setObjectName("Fr" + tab->objectName());
  page->setGeometry(0, 0, zWidth, zHeight);
  pages->show();
  page->Init(ISuperObject::Parse(R"({"TypeID":)" + std::to_string(zGroup) + R"(,"CrrnID":"","OpenType":0,"Data":null})"));
  page->Action();
  return page;
}
