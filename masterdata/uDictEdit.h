#pragma once
// The editors of the dictionary window (数据字典), each a settings page
// showing the rows of one kind in the category tree editor (ui/uHTreeView):
//
//   TFrDictEdit      a category kind (客户类别, 商品类别 …), with "全部展开"
//                    and "全部收缩" when the kind has more than one level;
//                    categories may be dragged under others.
//   TFrDSbjType      the other income or expense items (a flat list).
//   TFrDAccountType  the money accounts (a flat list); a fixed account is
//                    neither renamed nor deleted ("系统固定账户不能删除或改名！").
//
// The page parameter object {"Name", "TypeID", "MaxLayer"} names the kind:
// the header shows "Name", the add button reads "新增" + "Name". Every add,
// rename, move, delete and restore marks the page edited; "保存" of the
// window sends every row of the kind (the controllers of uDictEditC) and
// fills the tree again. Main thread only.

#include <memory>

#include "masterdata/uDictEditC.h"
#include "masterdata/uSettFrParent.h"

class QLabel;
class QPushButton;
class THTreeView;
namespace hsp {
class HtmlTreeView;
}

// What the three editors share: the header, the add button, the tree.
class TFrDictTree : public TFrSettFrParent {
  Q_OBJECT
 public:
  explicit TFrDictTree(QWidget* AOwner = nullptr);
  ~TFrDictTree() override;

  QLabel* lbl_Name;
  QPushButton* btn_Add;       // "新增" + Name
  QPushButton* btn_Expand;    // "全部展开"
  QPushButton* btn_Collapse;  // "全部收缩"
  hsp::HtmlTreeView* tv_Data;

  void Init() override;
  bool SaveData(bool aIsShowTip) override;

  // "新增…": a new row at the top level.
  void AddClick();
  THTreeView* Tree() const { return FTree.get(); }

 protected:
  // The rows the tree edits, the kind's reading and saving.
  virtual ISuperObject& Rows() = 0;
  virtual void ReadRows() = 0;
  virtual bool SaveRows(bool aIsShowTip) = 0;
  // The kind of new rows (ct_Type); whether rows may be dragged.
  virtual int TreeKind() const = 0;
  virtual bool CanDrag() const { return false; }
  // Set up the tree before it is filled (a row lock).
  virtual void PrepareTree(THTreeView&) {}

 private:
  std::unique_ptr<THTreeView> FTree;
};

class TFrDictEdit : public TFrDictTree {
  Q_OBJECT
 public:
  explicit TFrDictEdit(QWidget* AOwner = nullptr);
  void Init() override;
  TDictEditC& DtC() { return FDtC; }

 protected:
  ISuperObject& Rows() override { return FDtC.Data(); }
  void ReadRows() override;
  bool SaveRows(bool aIsShowTip) override { return FDtC.SaveData(aIsShowTip); }
  int TreeKind() const override;
  bool CanDrag() const override { return true; }

 private:
  TDictEditC FDtC;
};

class TFrDSbjType : public TFrDictTree {
  Q_OBJECT
 public:
  explicit TFrDSbjType(QWidget* AOwner = nullptr);
  TDSbjTypeC& DtC() { return FDtC; }

 protected:
  ISuperObject& Rows() override { return FDtC.Data(); }
  void ReadRows() override;
  bool SaveRows(bool aIsShowTip) override { return FDtC.SaveData(aIsShowTip); }
  int TreeKind() const override { return static_cast<int>(FTypeID()); }

 private:
  TDSbjTypeC FDtC;
};

class TFrDAccountType : public TFrDictTree {
  Q_OBJECT
 public:
  explicit TFrDAccountType(QWidget* AOwner = nullptr);
  TDAccountTypeC& DtC() { return FDtC; }

 protected:
  ISuperObject& Rows() override { return FDtC.Data(); }
  void ReadRows() override { FDtC.ReadData(); }
  bool SaveRows(bool aIsShowTip) override { return FDtC.SaveData(aIsShowTip); }
  int TreeKind() const override { return static_cast<int>(diFnAcc); }
  void PrepareTree(THTreeView& zTree) override;

 private:
  TDAccountTypeC FDtC;
};
