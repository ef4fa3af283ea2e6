#pragma once
// TUPanel: input controls laid out on a panel by row, column and span.
//
// Controls come from control descriptions (JSON objects, AddCtrl with a
// name and a kind, made by CreatCtrls) or are existing controls wrapped at
// once (AddCtrl with a control). The panel is split into ColCount columns of
// equal width inside its padding (the widget's contents margins); each row
// is RowHight pixels high and the controls, 27 pixels high, are centred in
// their rows. The layout follows every resize of the panel.
//
// A control description: {"Name", "Type" (TCtrlType), "Cpt", "Fld", "list"
// (an id=text list text), "Row", "RowS", "Col", "ColS", "Check" (required),
// "TH" (text hint), "CLTp" (TCtrlLType), "DataType" (TDcItem of the pick
// list)}. Kinds other than edits, telephone edits, combo boxes and lines are
// passed over.
//
// Main thread only. Tips go through TJons::ShowTip.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "core/uSuperObject.h"
#include "core/uTypeUnits.h"
#include "ui/uInputCtrls.h"

class TUPanel : public QObject {
  Q_OBJECT
 public:
  TUPanel(QWidget* zPanel, int zColCount, int zRowHight);
  // Frees every control object and with it its control.
  ~TUPanel() override;
  TUPanel(const TUPanel&) = delete;
  TUPanel& operator=(const TUPanel&) = delete;

  // Appends a control description; nothing is made before CreatCtrls.
  void AddCtrl(const std::string& zName, TCtrlType zCtrlType, const std::string& zCaption, const std::string& zFld,
               const std::string& zList, int zRow, int zRowSpan, int zCol, int zColSpan,
               const std::string& TextHint = "", bool isCheckNull = false, TCtrlLType ConType = tctlNode,
               TDcItem DataType = diNode);
  // Wraps an existing control at once (its text emptied), with the field
  // zFld or, in the second form, its name. No layout yet.
  TICBase* AddCtrl(QWidget* aCon, const std::string& zFld, int zRow, int zRowSpan, int zCol, int zColSpan,
                   bool isCheckNull, TCtrlLType ConType = tctlNode, TDcItem DataType = diNode);
  TICBase* AddCtrl(QWidget* aCon, int zRow, int zRowSpan, int zCol, int zColSpan, bool isCheckNull,
                   TCtrlLType ConType = tctlNode, TDcItem DataType = diNode);
  // Makes the control of every description, in order, then lays out.
  void CreatCtrls();
  void Layout();
  // The control's cell is widened to show its caption and its text whole (a
  // date, a handler's name: a combo box's widest entry) where the panel is
  // too narrow for the cells as laid out; the other cells of its row give
  // that room (FitRowCells of uColFit), a button keeping its width and a
  // box narrowed no further than its caption and 60 pixels.
  void SetWhole(QWidget* zCtrl);
  // New column width from the panel's width, then Layout.
  void PanelResize();

  // RowHight × (the largest row used + 1) + the top and bottom padding.
  int GetPnlHeight() const;
  // The first control of the field; null when none.
  TICBase* GetInputBox(const std::string& zFld) const;
  TICBase* GetItem(int Idx) const;
  std::string GetFld(int Idx) const;
  std::string GetValue(int Idx) const;
  void SetValue(int Idx, const std::string& Value);
  std::string GetID(int Idx) const;
  void SetID(int Idx, const std::string& Value);
  // The id of a combo box, the text of any other control.
  std::string GetTextOrID(int Idx) const;
  void SetTextOrID(int Idx, const std::string& Value);
  // Whether the field's control is empty; an empty one is marked and the tip
  // "请输入 " + caption + " 内容!" shown. An unknown field stops with "错误".
  bool CheckNull(const std::string& Fld);
  // Focuses the first enabled input.
  void SetFocus();
  void UpdateAllList();

  int ColWidth() const { return FColWidth; }
  int CptWidth() const { return FCptW; }
  void SetCptWidth(int Value) { FCptW = Value; }
  int ColCount() const { return FColCount; }
  int Count() const { return static_cast<int>(FIBList.size()); }
  int RowHight() const { return FRowHight; }
  const ISuperObject& CtrlsArr() const { return FCtrlsArr; }

  // Height of an input in its row.
  static constexpr int kCtrlHeight = 27;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TICBase* Wrap(QWidget* aCon, const std::string& zFld, int zRow, int zRowSpan, int zCol, int zColSpan,
                bool isCheckNull, TCtrlLType ConType, TDcItem DataType);
  std::unique_ptr<TICBase> Make(const ISuperObject& zDesc);
  // The left edge (from the padding) and the width of each cell of a row
  // that holds a control read whole, fitted; empty where nothing is read
  // whole.
  struct TCellFit {
    int Left = 0;
    int Width = 0;
  };
  std::vector<TCellFit> FitCells() const;
  int CellLeast(const TICBase& zCtrl) const;

  int FColCount;
  int FRowHight;
  QPointer<QWidget> FPanel;
  std::vector<std::unique_ptr<TICBase>> FIBList;
  ISuperObject FCtrlsArr;
  int FColWidth = 0;
  int FRowCount = 0;
  int FCptW = 0;
  std::vector<QPointer<QWidget>> FWhole;
};
