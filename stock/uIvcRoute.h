#pragma once
// TIvcRoute: the list route of the invoice lists (record groups 1009 采购收票
// and 2007 销售开票). It lists the stock documents of the group's record
// types with their invoice state ("IvcDBRead"."ExReadNewRow"), registers one
// invoice over one row or over the selected rows of one partner (the dialog
// "发票登记", reached through the edit hook), deletes registrations and marks
// documents that need no invoice ("IvcDBSave"). Each change asks first,
// shows its own tip when it passed and reads the list again.
//
// Commands: M_New, T_BatDrw (register), M_Delete, T_BatDel (delete the
// registrations), M_No, T_BatNo (state 3), M_Unable (state 4); the tool
// buttons work on the rows ticked in the "选" column, or on the rows
// selected in the grid when none is ticked. Row menu:
// "Delete" (1007) only on a row with a registration (codeList), the invoice
// items (1050-1054) only on a row not fully invoiced. Return documents are
// drawn in a red font.

#include <functional>
#include <string>

#include "core/uListRouteBase.h"

class TIvcRoute : public TListRouteBase {
 public:
  static constexpr const char* cName = "TIvcRoute";
  // The red of return rows ($0000FF in the blue-green-red order).
  static constexpr uint32_t cReturnColor = 0x0000FF;
  static constexpr const char* cMsgNeedDate =
      "为了防止查询返回的数据过多，在此发票状态下，请选择时间范围!";

  // The dialog: opens over the rows (one row or an array) of the list's
  // group; true, with the request of "ExSave" in zRequest, when the user
  // saved. Without a hook nothing opens.
  using TEditFn = std::function<bool(const TListGroup& zReType, const ISuperObject& zRows, ISuperObject& zRequest)>;
  static void SetEditHook(TEditFn fn);

  explicit TIvcRoute(int zTypeGID);

  ISuperObject SetState(const ISuperObject& zRow, int zState) override;
  ISuperObject SetBatState(const ISuperObject& zPageData, int zState) override;
  ISuperObject OnExcModule(const ISuperObject& zRowData, const std::string& zBtnCaption) override;
  ISuperObject ReadData(const ISuperObject& zQry, bool& zValid) const override;
  // Registers an invoice over zRow: one list row, or an array of rows (the
  // selection of "T_BatDrw", checked first: one partner, all returns or none).
  ISuperObject OpenEdit(const ISuperObject& zRow, bool isNew, int zTypeID, bool isCopy) override;
  bool MenuShowing(IListRowMenu* zMenu, const ISuperObject& zRow) override;
  void OnCellColor(const ISuperObject& zRowData, TGridDrawState AState, TCellBrush& ABrush,
                   TCellFont& AFont) override;

  // Whether the selection may be registered as one invoice; else the tip.
  bool CheckBatRows(const ISuperObject& zRows) const;

 private:
  // Sends one change; on success the tip and the list read again, else nil.
  ISuperObject Send(const std::string& zFun, const ISuperObject& zData, const std::string& zTip);
  ISuperObject MarkRow(const ISuperObject& zRow, int zState);
  ISuperObject MarkBat(const ISuperObject& zPageData);
};
