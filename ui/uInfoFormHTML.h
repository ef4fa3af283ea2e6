#pragma once
// TInfoFormHTML: the builder of the read-only HTML pages that show documents
// and information in the program's web view.
//
// Each builder returns one fragment of markup (page frame, containers,
// breadcrumbs, caption/value tables and lists, data tables, headings,
// labels, stamps); the table and field builders also collect what they
// return, so a whole table can be taken at its end. A descendant renders one
// list row as a page through ToHTMLString.
//
// Markup and text are kept apart by type: a builder returns THtml, and a
// plain text given where markup is expected becomes THtml by being escaped
// (HtmlEscape), so a name or note holding "<" or "&" shows as typed, while
// the fragments of the builders pass as they are.
//
// The pages are UTF-8 and say so, hold no script and name nothing outside
// the program: their style sheets and stamp images are the files under
// "sys/" of the program folder, named by paths relative to that folder (the
// web view searches it).

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/uSuperObject.h"

namespace hsp {
class WebView;
}

// The text with &, <, >, " and ' written as character references; every
// other character (also any non-ASCII one) as it is.
std::string HtmlEscape(std::string_view zText);

class THtml {
public:
  THtml() = default;
  // Text: escaped.
  THtml(std::string_view zText) : FMarkup(HtmlEscape(zText)) {}
  THtml(const std::string& zText) : THtml(std::string_view(zText)) {}
  THtml(const char* zText) : THtml(std::string_view(zText ? zText : "")) {}
  // Markup taken as it is.
  static THtml Raw(std::string zMarkup);

  const std::string& str() const { return FMarkup; }
  bool empty() const { return FMarkup.empty(); }
  THtml& operator+=(const THtml& o) {
    FMarkup += o.FMarkup;
    return *this;
  }
  friend THtml operator+(THtml a, const THtml& b) { return a += b; }
  bool operator==(const THtml& o) const = default;

private:
  std::string FMarkup;
};

using THtmlList = std::vector<THtml>;

// The kinds of labels and badges.
enum THtmlLabelType { hltNode, hltSuccess, hltWarning, hltImportant, hltInfo, hltInverse };

class TInfoFormHTML {
public:
  TInfoFormHTML() = default;
  virtual ~TInfoFormHTML() = default;

  // Shows a whole page in a web view: loaded synchronously, with everything
  // it refers to, before this returns; no events are processed meanwhile.
  // "sys/..." resolves against the view's program folder. (The web view is a
  // widget: this one member lives in the screens library.)
  static void WriteHtmlToWB(hsp::WebView* wb, const THtml& HTMLCode);
  static void WriteHtmlToWB(hsp::WebView* wb, const std::string& HTMLCode);

  // One list row as a page; the base has none.
  virtual std::string ToHTMLString(const ISuperObject& pData, int zDataRowIndex);

  // ---- page frame
  // HTMLHead + body + HTMLEnd.
  THtml HTML(const THtml& body) const;
  // The document type, the head (UTF-8, the two style sheets, the font rule)
  // and the opening body tag.
  THtml HTMLHead() const;
  THtml HTMLEnd() const;
  // HTML(Container(Row(body)))
  THtml HTMLCRow(const THtml& body) const;
  // HTML(ContainerFluid(RowFluid(body))), with a breadcrumb of items above.
  THtml HTMLCRowFluid(const THtml& body) const;
  THtml HTMLCRowFluid(const THtml& body, const THtmlList& items) const;

  // ---- layout
  THtml Breadcrumb(const THtmlList& items) const;
  THtml Container(const THtml& body) const;
  THtml ContainerFluid(const THtml& body) const;
  THtml Row(const THtml& body) const;
  THtml RowFluid(const THtml& body) const;
  THtml Line() const;
  THtml LineShort() const;

  // ---- operation log trail: rows {"ul_EditType", "cn_Name", "ul_Date"}
  // The text parsed as a JSON array (wrapped in "[" and "]" first when
  // aIsToArr); not an array: empty.
  THtml LogRow(const std::string& zText, bool aIsToArr) const;
  THtml LogRow(const ISuperObject& zRows) const;

  // ---- field captions
  // Registers the caption shown for a field name.
  void F(const std::string& zName, const std::string& zCaption);
  // The registered caption; the name itself when none; empty for an empty name.
  std::string FieldCaption(const std::string& zName) const;

  // ---- caption/value list (a ul of class "inline")
  THtml BeginField();
  THtml FieldText(const std::string& zName, const THtml& zValue);
  THtml FieldText(const std::string& zName, bool zValue, const THtml& zTrueText, const THtml& zFalseText);
  THtml FieldText(const std::string& zName, double zValue);
  template <TJonsInt T>
  THtml FieldText(const std::string& zName, T zValue) {
    return FieldText(zName, THtml(std::to_string(zValue)));
  }
  // Closes the list; the whole list when zIsAll, else only the closing tag.
  THtml EndField(bool zIsAll);

  // ---- caption/value table (document headers)
  // zIsColon: a ":" after every caption.
  THtml BeginFieldT(bool zIsColon);
  THtml BeginFieldRowT();
  THtml EndFieldRowT(bool zIsNewRow);
  // One cell spanning zColSpan columns: "..." when name and value are both
  // empty, else a heading of the caption (with the colon when both are
  // given) and the value.
  THtml FieldTextT(const std::string& zName, const THtml& zValue, int zColSpan = 1);
  THtml FieldTextT(const std::string& zName, bool zValue, const THtml& zTrueText, const THtml& zFalseText,
                   int zColSpan = 1);
  THtml FieldTextT(const std::string& zName, double zValue, int zColSpan = 1);
  template <TJonsInt T>
  THtml FieldTextT(const std::string& zName, T zValue, int zColSpan = 1) {
    return FieldTextT(zName, THtml(std::to_string(zValue)), zColSpan);
  }
  // Closes the table; the whole table when zIsAll, else only the closing
  // tags (the whole table stays in FieldTextAll).
  THtml EndFieldT(bool zIsAll);
  const THtml& FieldTextAll() const { return FFieldText; }

  // ---- data table
  THtml TableHead(const THtmlList& zCaptions);
  THtml TableBeginRow();
  THtml TableEndRow(bool zIsNewRow);
  // zAlg 1 centred, 2 right-aligned, else left; "..." for an empty cell.
  THtml TableAddCell(const THtml& zText, int zAlg = 0);
  THtml TableFillRow(const THtmlList& zValues, const std::vector<int>& zAligns);
  THtml TableEnd(bool zIsAll);
  const THtml& TableTextAll() const { return FTableText; }

  // ---- other fragments
  THtml H1(const THtml& zCaption, const THtml& zSmall, bool isPageHead) const;
  // A heading of level 2 to 6: the caption, then the small part.
  THtml H2_6(int zLevel, const THtml& zCaption, const THtml& zSmall) const;
  // The same with the small part first.
  THtml H2_6(const THtml& zSmall, const THtml& zCaption, int zLevel) const;
  THtml P(const THtml& zText) const;
  THtml Br() const;
  THtml Code(const THtml& zText) const;
  THtml Panel(std::string_view zCaption, const THtml& zHtml) const;
  // zAlg 1 centred, 2 right-aligned and muted, else plain.
  THtml inLineText(const THtmlList& zItems, int zAlg) const;
  THtml HTMLLabel(const THtml& zText, THtmlLabelType zKind) const;
  THtml HTMLBadge(const THtml& zText, THtmlLabelType zKind) const;
  // A bar filled to zPos percent (0 to 100); a whole page when isPageAll.
  THtml Progress(int zPos, bool isPageAll) const;
  // The stamps of settled and of audited documents.
  THtml SettleImg() const;
  THtml AuditImg() const;

  // The files the pages name, relative to the program folder.
  static constexpr const char* cBootstrapCss = "sys/css/bootstrap.css";
  static constexpr const char* cDocsCss = "sys/css/docs.css";
  static constexpr const char* cSettleImg = "sys/img/jq.png";
  static constexpr const char* cAuditImg = "sys/img/ad.png";

private:
  THtml FieldCell(const std::string& zName, const THtml& zValue, const char* zHead, const std::string& zColon) const;
  THtml LabelSpan(const char* zBase, const THtml& zText, THtmlLabelType zKind) const;

  THtml FTableText;
  THtml FFieldText;
  std::string FFieldColon;
  std::map<std::string, std::string> FFieldToCaption;
};
