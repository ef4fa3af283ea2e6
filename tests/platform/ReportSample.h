/*
 * Builds a whole report template and the records to fill it, with fixed content so that a printed
 * result can be compared with known values. PaymentTemplate fills the page sections, then the
 * report header and footer through ParamGrid, and last the detail grid; positions are worked out
 * from the printable width and measured text. PaymentRows gives each record's cells in the order
 * in which PaymentTemplate adds its fields, so the two must be changed together. Code, Money and
 * MoneySum yield the expected texts and total from the same formulas as the rows.
 */
#pragma once
// A payment document's print, built with the template model the way the
// built default layout places it: company and branch over a line in the page
// header; the preparer, print time and page numbers in the page footer; the
// title and three header parameters (two to a row) in the report header; a
// grid with a column group and a money column; two footer parameters.

#include <QDateTime>
#include <QString>

#include "platform/uReportLayout.h"
#include "platform/uReportTemplate.h"

namespace sample {

using namespace hsp;

inline const QString kTitle = QStringLiteral("付  款  单[未审核]");
inline const QString kTimeText =
    QStringLiteral("制表时间：[#SystemVar(CurrentDateTime):yyyy年MM月dd日 HH:mm:ss#]");
inline const QString kPageText = QStringLiteral("第[#SystemVar(PageNumber)#]页/共[#SystemVar(PageCount)#]页");

// Anchor, Param and FontSize keep their defaults; callers set them on the returned box before
// appending it, because the section stores a copy.
inline TRBox Box(const QString& name, TRBoxKind kind, double left, double top, double width, double height,
                 const QString& text = {}, TRAlign align = TRAlign::Left) {
  TRBox b;
  b.Name = name;
  b.Kind = kind;
  b.Left = left;
  b.Top = top;
  b.Width = width;
  b.Height = height;
  b.Text = text;
  b.Align = align;
  return b;
}

// The caption also serves as the parameter's name and as the name of its value box.
struct TParamIn {
  QString Caption, Value;
};

// Shown parameters as caption and value boxes, two to a row, rows 0.6 high
// from top0; answers the section's least height.
inline double ParamGrid(TReportTemplate& t, TRSection& s, const QList<TParamIn>& params, double top0) {
  // The width of "Km" stands for the width of one character when boxes are sized by text length.
  const double W = TextWidthCm(t.Font, 10.5, QStringLiteral("Km"));
  const double colW = t.Page.PrintableWidth() / 2;
  // Starts from the height the section already has, so the answer is never below it.
  double height = s.Height;
  for (qsizetype i = 0; i < params.size(); ++i) {
    // The third parameter, i = 2, falls in row 1, column 0; with top0 = 1.0 its top is 1.6 and the
    // height becomes 2.2.
    const int row = static_cast<int>(i / 2), col = static_cast<int>(i % 2);
    const double top = row * 0.6 + top0;
    const QString cap = params[i].Caption + ':';
    // One character more than the caption with its colon: a caption of four characters gets six
    // widths.
    const double capW = W * (cap.size() + 1);
    t.AddParam(params[i].Caption, params[i].Value);
    s.Boxes << Box(params[i].Caption + QStringLiteral("标题"), TRBoxKind::Text, col * colW, top, capW, 0.6, cap);
    // The value takes what the caption leaves of the half page, so a caption must stay narrower
    // than that. The box has no text, only the parameter's name.
    TRBox v = Box(params[i].Caption, TRBoxKind::Text, col * colW + capW, top, colW - capW, 0.6);
    v.Param = params[i].Caption;
    s.Boxes << v;
    height = std::max(height, top + 0.6);
  }
  // The section's own height is not set here; the caller must assign the answer.
  return height;
}

inline TReportTemplate PaymentTemplate(const QString& title = kTitle) {
  TReportTemplate t;
  const double pw = t.Page.PrintableWidth();
  const double W = TextWidthCm(t.Font, 10.5, QStringLiteral("Km"));
  const QString company = QStringLiteral("恒算示范贸易有限公司"), branch = QStringLiteral("城东分公司");

  t.PageHeader.Height = 0.8;
  TRBox c = Box(QStringLiteral("PHCompany"), TRBoxKind::Memo, 0.2, 0.1, W * (company.size() + 1), 0.5, company);
  // Five characters give a box six widths wide, placed so that its right edge ends 0.2 before the
  // printable edge.
  TRBox a = Box(QStringLiteral("PHAfflt"), TRBoxKind::Memo, pw - 0.2 - W * (branch.size() + 1), 0.1,
                W * (branch.size() + 1), 0.5, branch, TRAlign::Right);
  a.Anchor = TRAnchor::Right;
  // At 0.6 the line lies just where the two boxes above it end, 0.1 + 0.5.
  TRBox line = Box(QStringLiteral("PHLine"), TRBoxKind::Line, 0, 0.6, pw, 0);
  line.Anchor = TRAnchor::Both;
  t.PageHeader.Boxes << c << a << line;

  // Added with an empty value; the box PrintZbr refers to it by name.
  t.AddParam(QStringLiteral("制表人"), QString());
  t.PageFooter.Height = 0.8;
  TRBox zbr = Box(QStringLiteral("PrintZbr"), TRBoxKind::Text, 2.2, 0.2, W * 7, 0.5);
  zbr.Param = QStringLiteral("制表人");
  TRBox num = Box(QStringLiteral("PageNum"), TRBoxKind::Memo, pw - 0.5 - W * 16, 0.2, W * 16, 0.5, kPageText,
                  TRAlign::Right);
  num.Anchor = TRAnchor::Right;
  t.PageFooter.Boxes << Box(QStringLiteral("ZbrCaption"), TRBoxKind::Text, 0.5, 0.2, W * 5, 0.5,
                            QStringLiteral("制表人："))
                     << zbr << Box(QStringLiteral("PrintTime"), TRBoxKind::Memo, 5.5, 0.2, W * 31, 0.5, kTimeText)
                     << num;

  // Set before ParamGrid reads it; the title box ends at 0.86, above the first parameter row at
  // 1.0.
  t.ReportHeader.Height = 1.0;
  t.AddParam(QStringLiteral("表头标题"), title);
  // Measured at 15 because the caption box is given that font size below; the two must stay equal
  // for the centred box to fit its title.
  const double W15 = TextWidthCm(t.Font, 15, QStringLiteral("Km"));
  const double tw = W15 * (title.size() + 2);
  TRBox cap = Box(QStringLiteral("RCaption"), TRBoxKind::Text, (pw - tw) / 2, 0.16, tw, 0.7, title, TRAlign::Center);
  cap.Param = QStringLiteral("表头标题");
  cap.FontSize = 15;
  t.ReportHeader.Boxes << cap;
  t.ReportHeader.Height = ParamGrid(t, t.ReportHeader,
                                    {{QStringLiteral("单据编号"), QStringLiteral("FK-20190507-001")},
                                     {QStringLiteral("往来单位"), QStringLiteral("A 区 1 号")},
                                     {QStringLiteral("单据日期"), QStringLiteral("2019-05-07")}},
                                    1.0);
  // The footer must be given a section before it is dereferenced. Its single parameter row ends at
  // 0.6, so the height stays 1.0.
  t.ReportFooter = TRSection{1.0, {}};
  t.ReportFooter->Height = ParamGrid(t, *t.ReportFooter,
                                     {{QStringLiteral("经办人"), QStringLiteral("王  五")},
                                      {QStringLiteral("备注说明"), QStringLiteral("按合同分两次付清")}},
                                     0);

  TRDetail d;
  d.TitleHeight = 1.2;
  d.RowHeight = 0.5;
  d.Groups << TRGroup{QStringLiteral("商品信息"), TRAlign::Center};
  // Adds the field and the column bound to it in one step, so the fields stand in column order.
  auto col = [&](const QString& name, const QString& caption, double w, TRAlign al, const QString& group = {}) {
    t.AddField(name);
    d.Columns << TRColumn{name, caption, name, w, al, TRAlign::Center, group};
  };
  col(QStringLiteral("RowNo"), QStringLiteral("序号"), 1.2, TRAlign::Center);
  col(QStringLiteral("Code"), QStringLiteral("编码"), 2.6, TRAlign::Left);
  col(QStringLiteral("Name"), QStringLiteral("名称"), 5.5, TRAlign::Left, QStringLiteral("商品信息"));
  col(QStringLiteral("Spec"), QStringLiteral("规格"), 3.5, TRAlign::Left, QStringLiteral("商品信息"));
  col(QStringLiteral("Money"), QStringLiteral("金额"), 3.0, TRAlign::Right);
  col(QStringLiteral("Memo"), QStringLiteral("备注"), 6.0, TRAlign::Left);
  t.AddField(QStringLiteral("Hidden"));  // a field of the records no column shows
  t.Detail = d;
  return t;
}

// Pads to three digits: 7 gives "FK-R007".
inline QString Code(int i) { return QStringLiteral("FK-R%1").arg(i, 3, 10, QLatin1Char('0')); }
// Row 8, for example, is 100 + 298 + 0.01 = 398.01; the small last term varies the cents.
inline double Money(int i) { return 100.0 + i * 37.25 + (i % 7) * 0.01; }

// n rows; row 7 has a name that wraps in its column.
inline TRRecords PaymentRows(int n = 45) {
  TRRecords rows;
  for (int i = 1; i <= n; ++i) {
    const QString name = i == 7 ? QStringLiteral("特级长粒香米（东北产区直供，真空包装，含运费与装卸费）")
                                : QStringLiteral("商品 %1").arg(i);
    // Cells follow the fields: RowNo, Code, Name, Spec, Money, Memo, then Hidden, which gets "x".
    // Every fifth row has a memo, the others an empty one.
    rows.push_back({QString::number(i), Code(i), name, QStringLiteral("10kg/袋"), QString::number(Money(i), 'f', 2),
                    i % 5 ? QString() : QStringLiteral("分批到货"), QStringLiteral("x")});
  }
  return rows;
}

// Rounds each amount to cents before adding, to agree with the two decimals in the rows: for n =
// 2, 137.26 + 174.52 = 311.78.
inline double MoneySum(int n = 45) {
  double s = 0;
  for (int i = 1; i <= n; ++i) s += std::round(Money(i) * 100) / 100;
  return s;
}

// A fixed time, so that a print made with it is the same on each run.
inline QDateTime Moment() { return QDateTime(QDate(2019, 5, 7), QTime(14, 35, 12)); }

}  // namespace sample
