#pragma once
// The print template page ("打 印 模 板 设 置", record group 9035): per
// record type the template that prints its documents, a template looked at
// in the designer's preview, a company template changed in the designer,
// template files imported and company templates deleted. All data through
// the print template routes.
//
// TUReportTempC holds the modules and record types (FData), the templates
// (FRData, the default layout in front) and the rows shown for the selected
// record type (FRDataSelect); TUReportTempF the page's state; the frame
// TFrUReportTemp the controls; "导出模板" writes any template's file as it
// is stored. TFReportImput imports one ".grf" file, chosen or typed (a name
// already typed is kept) (ShowReportImput, guarded by the right for 9035).
// Main thread only.

#include <QDialog>

#include <memory>
#include <string>

#include "core/uSuperObject.h"
#include "platform/uReportTemplate.h"
#include "ui/uFormParent.h"
#include "ui/uFrameParentClient.h"

class QLineEdit;
class QPushButton;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
namespace hsp {
class ReportDesigner;
}

inline constexpr int cReportTempGID = 9035;
inline constexpr const char* cDefaultTempRowName = "系统默认报表(无预览)";
inline constexpr const char* cMsgBadTempFile = "文件格式内容错误，请重新编辑修改或选择！";

class TUReportTempC {
 public:
  ISuperObject FData;         // modules, their record types under "Data"
  ISuperObject FRData;        // the templates, the default layout first
  ISuperObject FRDataSelect;  // the rows of the selected record type

  static ISuperObject DefaultRow();
  bool ReadURData();
  void GetTempList(int zTypeID);
  void SetRenoTempID(int zTypeID, const std::string& zID);
  void ReadTempDBData(const ISuperObject& zNewTempData);
  bool SaveTempData(const std::string& zID, const std::string& zCaption, const std::string& zNode,
                    const std::string& zTempData);
  bool DeleteTempData(const std::string& zID);
  bool SaveRecordnoReport();
  ISuperObject GetRecordnoReport() const;
  ISuperObject RecType(int zTypeID) const;  // the record type's row in FData
  ISuperObject TempRow(const std::string& zID) const;
};

class TUReportTempF {
 public:
  std::string FOldID;  // the template in the designer; empty for none
  int FRenoID = 0;     // the selected record type; 0 for none
  bool FFilling = false;
};

class TFrUReportTemp : public TFrFrameParentClient {
  Q_OBJECT
 public:
  explicit TFrUReportTemp(QWidget* AOwner = nullptr);
  ~TFrUReportTemp() override;

  void Init(const ISuperObject& pParm) override;

  QTreeWidget* tvList;
  QTreeWidget* lvList;
  hsp::ReportDesigner* grTempDesi;
  QPushButton *btnReset, *btnRDesi, *btnRPrint;
  QLineEdit *edtCaption, *edtNode;
  QToolButton *T_Edit, *T_Exp, *T_Out, *T_Delete;
  std::unique_ptr<TUReportTempC> FURC;
  std::unique_ptr<TUReportTempF> FURF;
  hsp::TReportTemplate grTemp;

  // ---- handlers
  void ToolBtnClick(QToolButton* Sender);
  void tvListChange();
  void ChooseRow(int zRow);
  void DeleteTemp();
  // "导出模板": the selected template's file, as stored, to a file chosen
  // through the report chooser.
  void ExportTemp();
  void grTempDesiOpenReport(bool& DefaultAction);
  void grTempDesiSaveReport(bool& DefaultAction);
  void btnResetClick();
  void SetViewMode(int zTag);

 private:
  // The parts of the constructor, one area each.
  void BuildToolBar(QVBoxLayout* lay);
  void BuildTemplateArea(QVBoxLayout* lay);
  void BuildBottomRow(QWidget* right, QVBoxLayout* rlay);
  void ConnectActions();
  void FillList();
  void ShowTemp(const ISuperObject& zRow, bool zForce = false);
  int SelectedRow() const;
};

class TFReportImput : public TFFormParent {
  Q_OBJECT
 public:
  explicit TFReportImput(QWidget* parent = nullptr);

  QLineEdit *edtFile, *edtCaption, *edtNode;
  QPushButton *sBitBtn1, *T_Save, *SBtn_No;
  QTreeWidget* lvList;
  hsp::TReportTemplate grTemp;
  ISuperObject FData;     // the record types
  ISuperObject FRtnData;  // the new template row

  void sBitBtn1Click();
  void T_SaveClick();
};

// The import: false (after the tip "权限不足，请联系管理员！") without the
// right for 9035; true
// with the new row when the dialog ended with 6.
bool ShowReportImput(ISuperObject& zNewRow);
