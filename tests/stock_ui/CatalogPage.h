#pragma once
// A stock document editor page of the shipped record-type catalogue in a
// save fixture's book (header only): the stock screens and the partner
// type-ahead registered, the page made by its class name, sized, filled for
// a record type and shown; freed with the fixture.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <string>

#include "masterdata/uCustTip.h"
#include "masterdata/uMasterdataRoutes.h"
#include "shell/uRecordNo.h"
#include "stock/SaveFixture.h"
#include "stock/uPurEdit.h"
#include "stock/uStockScreens.h"
#include "support/GuiTest.h"
#include "ui/uFrameParentClient.h"

class CatalogPage : public savefx::SaveFixture {
 protected:
  // zCodePrefix: the prefix of the document numbers the book gives.
  explicit CatalogPage(std::string zCodePrefix) : FCodePrefix(std::move(zCodePrefix)) {}

  TRecNo catalog;
  TFrPurEdit* page = nullptr;

  void SetUp() override {
    EnsureGuiApp();
    savefx::SaveFixture::SetUp();
    logon.CodePrefix = FCodePrefix;
    RecCatalog = &catalog;
    UserMain = &book;
    TCustTip::Register();
    RegisterMasterdataRoutes();
    RegisterStockScreens();
  }
  void TearDown() override {
    delete page;
    page = nullptr;
    UserMain = nullptr;
    RecCatalog = nullptr;
    savefx::SaveFixture::TearDown();
  }
  // The editor of the record type zType, zSize large, in place of the one open.
  void Open(int zType, QSize zSize) {
    delete page;
    page = dynamic_cast<TFrPurEdit*>(TPageFrames::Create("TFrPurEdit", nullptr));
    ASSERT_NE(page, nullptr) << "the page is made by its class name";
    page->resize(zSize);
    page->Init(NewJson(("TypeID:" + std::to_string(zType)).c_str()));
    page->show();
    QCoreApplication::processEvents();
  }

 private:
  std::string FCodePrefix;
};
