// The screens by class name: a dialog class makes a new dialog for each
// opening and an unknown name makes none; the windows of the run are made in
// the order asked, once each, a name not registered is passed over, and the
// end frees them the last made first, through their unit's own free where it
// has one.
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GuiTest.h"
#include "ui/uFormParent.h"
#include "ui/uScreenClasses.h"

namespace {

std::vector<std::string> gFreed;

class TFProbeDlg : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFProbeDlg(QWidget* parent = nullptr) : TFFormParent(parent) {}
};

class TFProbeWindow : public QWidget {
  Q_OBJECT
 public:
  TFProbeWindow() = default;
  ~TFProbeWindow() override { gFreed.push_back(objectName().toStdString()); }
};

TEST(ScreenClasses, DialogClassesMakeANewDialogPerOpening) {
  EnsureGuiApp();
  TDialogClasses::Clear();
  RegisterDialogClass<TFProbeDlg>();
  EXPECT_TRUE(TDialogClasses::Has("TFProbeDlg"));
  EXPECT_EQ(TDialogClasses::Names(), std::vector<std::string>{"TFProbeDlg"});
  QWidget owner;
  std::unique_ptr<TFFormParent> a(TDialogClasses::Create("TFProbeDlg", &owner));
  std::unique_ptr<TFFormParent> b(TDialogClasses::Create("TFProbeDlg"));
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a.get(), b.get());
  EXPECT_NE(qobject_cast<TFProbeDlg*>(a.get()), nullptr);
  EXPECT_EQ(a->parentWidget(), &owner);
  EXPECT_EQ(TDialogClasses::Create("TFCust"), nullptr) << "a dialog not registered opens nothing";
  a.reset();
  TDialogClasses::Clear();
  EXPECT_FALSE(TDialogClasses::Has("TFProbeDlg"));
}

TEST(ScreenClasses, WindowsOfTheRunAreMadeOnceInOrderAndFreedLastFirst) {
  EnsureGuiApp();
  TSharedForms::Clear();
  gFreed.clear();
  std::vector<std::string> made;
  // a window its unit keeps, with the unit's own free
  QPointer<QWidget> kept;
  int unitFrees = 0;
  auto probe = [&made](const char* name) {
    return [&made, name] {
      made.push_back(name);
      auto* w = new TFProbeWindow;
      w->setObjectName(name);
      return static_cast<QWidget*>(w);
    };
  };
  TSharedForms::Register("TFFirst", {probe("TFFirst"), nullptr});
  TSharedForms::Register("TFSecond", {probe("TFSecond"), nullptr});
  TSharedForms::Register("TFKept", {[&] {
                                      if (!kept) {
                                        made.push_back("TFKept");
                                        kept = new TFProbeWindow;
                                        kept->setObjectName("TFKept");
                                      }
                                      return kept.data();
                                    },
                                    [&] {
                                      ++unitFrees;
                                      delete kept.data();
                                    }});

  EXPECT_EQ(TSharedForms::Create({"TFSecond", "TFNotBuilt", "TFKept", "TFFirst"}),
            std::vector<std::string>{"TFNotBuilt"});
  EXPECT_EQ(made, (std::vector<std::string>{"TFSecond", "TFKept", "TFFirst"}));
  EXPECT_EQ(TSharedForms::Get("TFKept"), kept.data());
  EXPECT_EQ(TSharedForms::Get("TFNotBuilt"), nullptr);

  // asked again (a later load): nothing new; a window freed meanwhile comes again
  delete TSharedForms::Get("TFSecond");
  gFreed.clear();
  EXPECT_TRUE(TSharedForms::Create({"TFFirst", "TFSecond", "TFKept"}).empty());
  EXPECT_EQ(made, (std::vector<std::string>{"TFSecond", "TFKept", "TFFirst", "TFSecond"}));

  TSharedForms::FreeAll();
  EXPECT_EQ(gFreed, (std::vector<std::string>{"TFSecond", "TFFirst", "TFKept"}));
  EXPECT_EQ(unitFrees, 1);
  EXPECT_EQ(TSharedForms::Get("TFFirst"), nullptr);
  EXPECT_TRUE(TSharedForms::Has("TFFirst")) << "the registrations stay until cleared";
  TSharedForms::Clear();
  EXPECT_TRUE(TSharedForms::Names().empty());
}

}  // namespace

#include "uScreenClasses_test.moc"
