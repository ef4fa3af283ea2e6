/*
 * Builds page frames, layout blocks, trails, tables and small fragments as THtml values, with
 * Bootstrap class names for their look. Plain fragments depend only on their arguments. The field
 * and table builders keep state: every piece is appended to FFieldText or FTableText and also
 * returned, so a caller may join the returned pieces or take the whole from the closing call. They
 * need the order begin, cells, end; the field list and the field table share one text and one
 * caption map, so only one of them can be open at a time.
 */
#include "ui/uInfoFormHTML.h"

#include <algorithm>

#include "core/uColsContact.h"
#include "core/uFunction.h"
#include "core/uTypeUnits.h"

// Both quote marks are replaced too, so the result also fits inside an attribute value. Each
// source character is looked at once, but a second call on the result would escape its ampersands
// again.
std::string HtmlEscape(std::string_view zText) {
  std::string out;
  out.reserve(zText.size());
  for (char c : zText) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Takes the string as finished markup and escapes nothing; plain text has to go through HtmlEscape
// before it is put into such a string, as Panel does with its caption.
THtml THtml::Raw(std::string zMarkup) {
  THtml h;
  h.FMarkup = std::move(zMarkup);
  return h;
}

namespace {

THtml Raw(std::string s) { return THtml::Raw(std::move(s)); }

// An element of the class around the markup.
THtml Tag(const std::string& zTag, const std::string& zClass, const THtml& zInner) {
  // Tag and class names are written unescaped; the callers here pass fixed names.
  std::string open = "<" + zTag;
  if (!zClass.empty()) open += " class=\"" + zClass + "\"";
  return Raw(open + ">") + zInner + Raw("</" + zTag + ">");
}

THtml Div(const std::string& zClass, const THtml& zInner) { return Tag("div", zClass, zInner); }

THtml Icon(const char* zClass) {
  return Raw(std::string("<i class=\"") + zClass + "\" style=\"margin-top: 3px;\"></i> ");
}

THtml Divider(const char* zText) { return Raw(std::string(" <span class=\"divider\">") + zText + "</span>"); }

// A trail of items in a breadcrumb list: the first begins with the icon, the
// last of two or more is the active one.
THtml Trail(const THtmlList& zItems, const char* zIcon, const char* zDivider, const char* zLastDivider) {
  THtml out = Raw("<ul class=\"breadcrumb\">");
  for (size_t i = 0; i < zItems.size(); ++i) {
    // A single item is not active and keeps the ordinary divider. With A, B, C and the
    // breadcrumb's dividers, A and B are each followed by a slash, and C is active, followed by
    // the greater-than sign.
    const bool isLast = i + 1 == zItems.size() && i > 0;
    THtml li = i == 0 ? Icon(zIcon) + zItems[i] : zItems[i];
    if (isLast) {
      // A null last divider leaves the active item without one, as the log trail wants.
      if (zLastDivider) li += Divider(zLastDivider);
      out += Tag("li", "active", li);
    } else {
      out += Tag("li", "", li + Divider(zDivider));
    }
  }
  return out + Raw("</ul>");
}

THtml Heading(int zLevel, const THtml& zInner) {
  // Levels outside 1 to 6 are pulled to the nearest: 0 gives h1, 9 gives h6.
  const std::string h = "h" + std::to_string(std::clamp(zLevel, 1, 6));
  return Tag(h, "", zInner);
}

THtml Small(const THtml& zInner) { return Tag("small", "", zInner); }

// With true the next row is already open, so the caller must not begin it again; the last row
// needs false, or an empty row stays open.
THtml RowEnd(bool zIsNewRow) { return Raw(zIsNewRow ? "</tr><tr>" : "</tr>"); }

// The piece, also appended to the text being collected.
THtml Collect(THtml& zInto, const THtml& zPiece) {
  // Returns only the new piece, not the text collected so far.
  zInto += zPiece;
  return zPiece;
}

// Indexed by the number of THtmlLabelType, so the order must match that enum; the empty first
// entry means the base class alone.
const char* const cLabelKinds[] = {"", "-success", "-warning", "-important", "-info", "-inverse"};

}  // namespace

std::string TInfoFormHTML::ToHTMLString(const ISuperObject&, int) { return {}; }

// ---------------------------------------------------------------------------
// page frame

THtml TInfoFormHTML::HTML(const THtml& body) const { return HTMLHead() + body + HTMLEnd(); }

// Leaves the body element open; HTMLEnd closes it, so the two belong together.
THtml TInfoFormHTML::HTMLHead() const {
  const std::string font = "font-family: 'WenQuanYi Micro Hei', 微软雅黑, 宋体, Helvetica, Arial, sans-serif;";
  return Raw(std::string("<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n") +
             "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n" + "<title></title>\n" +
             "<link href=\"" + cBootstrapCss + "\" rel=\"stylesheet\" type=\"text/css\">\n" + "<link href=\"" +
             cDocsCss + "\" rel=\"stylesheet\" type=\"text/css\">\n" + "<style>body { " + font + " }</style>\n" +
             "</head>\n<body style=\"" + font + "\">\n");
}

THtml TInfoFormHTML::HTMLEnd() const { return Raw("\n</body>\n</html>\n"); }

THtml TInfoFormHTML::HTMLCRow(const THtml& body) const { return HTML(Container(Row(body))); }

THtml TInfoFormHTML::HTMLCRowFluid(const THtml& body) const { return HTML(ContainerFluid(RowFluid(body))); }

// The breadcrumb stands before the container, not inside its row.
THtml TInfoFormHTML::HTMLCRowFluid(const THtml& body, const THtmlList& items) const {
  return HTML(Breadcrumb(items) + ContainerFluid(RowFluid(body)));
}

// ---------------------------------------------------------------------------
// layout

THtml TInfoFormHTML::Breadcrumb(const THtmlList& items) const { return Trail(items, "icon-list-alt", "/", "&gt;"); }

THtml TInfoFormHTML::Container(const THtml& body) const { return Div("container", body); }
THtml TInfoFormHTML::ContainerFluid(const THtml& body) const { return Div("container-fluid", body); }
THtml TInfoFormHTML::Row(const THtml& body) const { return Div("row", body); }
THtml TInfoFormHTML::RowFluid(const THtml& body) const { return Div("row-fluid", body); }
THtml TInfoFormHTML::Line() const { return Raw("<hr class=\"\">"); }
THtml TInfoFormHTML::LineShort() const { return Raw("<ul class=\"nav nav-list\"><li class=\"divider\"></li></ul>"); }

// ---------------------------------------------------------------------------
// operation log trail

THtml TInfoFormHTML::LogRow(const std::string& zText, bool aIsToArr) const {
  // With aIsToArr the text is a run of objects joined by commas, which becomes an array only once
  // the brackets are put round it. Whatever does not parse to an array gives an empty fragment.
  ISuperObject rows = ISuperObject::Parse(aIsToArr ? "[" + zText + "]" : zText);
  return rows.IsArray() ? LogRow(rows) : THtml();
}

THtml TInfoFormHTML::LogRow(const ISuperObject& zRows) const {
  if (!zRows.IsArray()) return {};
  THtmlList items;
  for (const ISuperObject& row : zRows) {
    TDateTime at = 0;
    // A date that cannot be read leaves the time empty; the entry is still listed with its edit
    // type and name.
    const std::string when =
        TryStrToDateTime(TJons::S(row, "ul_Date"), at) ? TFun::StrToShortTimeStr(at) : std::string();
    items.push_back(THtml(TJons::S(row, "ul_EditType")) + Raw(" ") +
                    Small(Raw("[") + THtml(TJons::S(row, col::cn_Name)) + Raw(" ") + THtml(when) + Raw("]")));
  }
  return Trail(items, "icon-time", "&gt;", nullptr);
}

// ---------------------------------------------------------------------------
// field captions and caption/value lists and tables

void TInfoFormHTML::F(const std::string& zName, const std::string& zCaption) { FFieldToCaption[zName] = zCaption; }

// A field that F gave no caption is shown under its own name.
std::string TInfoFormHTML::FieldCaption(const std::string& zName) const {
  if (zName.empty()) return {};
  auto it = FFieldToCaption.find(zName);
  return it == FFieldToCaption.end() ? zName : it->second;
}

// A heading of the caption (with the colon when a value follows it) and
// the value; "..." when there is neither.
THtml TInfoFormHTML::FieldCell(const std::string& zName, const THtml& zValue, const char* zHead,
                               const std::string& zColon) const {
  if (zName.empty() && zValue.empty()) return Raw("...");
  const bool both = !zName.empty() && !zValue.empty();
  // The colon appears only between a caption and a value. With the caption Phone and a colon set,
  // the value 123 reads "Phone: 123", while an empty value leaves just "Phone".
  const THtml caption = THtml(FieldCaption(zName)) + Raw(both ? zColon : std::string());
  return Tag(zHead, "", Small(caption) + Raw(" ") + zValue);
}

THtml TInfoFormHTML::BeginField() {
  // Captions are dropped at the beginning and at the end of a list, so F has to be called after
  // this and before the fields that use its captions.
  FFieldToCaption.clear();
  FFieldText = Raw("<ul class=\"inline\">");
  return FFieldText;
}

THtml TInfoFormHTML::FieldText(const std::string& zName, const THtml& zValue) {
  // the list has no colon after its captions: the heading draws the caption apart
  return Collect(FFieldText, Tag("li", "", FieldCell(zName, zValue, "h4", "")));
}

THtml TInfoFormHTML::FieldText(const std::string& zName, bool zValue, const THtml& zTrueText, const THtml& zFalseText) {
  return FieldText(zName, zValue ? zTrueText : zFalseText);
}

THtml TInfoFormHTML::FieldText(const std::string& zName, double zValue) {
  return FieldText(zName, THtml(TFun::FloatToStrA(zValue, 6)));
}

// True returns everything since BeginField, false only the closing tag, for a caller that joined
// the pieces itself. Adding the whole to joined pieces would show the list twice.
THtml TInfoFormHTML::EndField(bool zIsAll) {
  const THtml close = Raw("</ul>");
  FFieldText += close;
  FFieldToCaption.clear();
  return zIsAll ? FFieldText : close;
}

THtml TInfoFormHTML::BeginFieldT(bool zIsColon) {
  // Holds for every cell until the next BeginFieldT; the inline list ignores it.
  FFieldColon = zIsColon ? ":" : "";
  FFieldToCaption.clear();
  FFieldText = Raw("<table class=\"table\"><thead>");
  return FFieldText;
}

THtml TInfoFormHTML::BeginFieldRowT() { return Collect(FFieldText, Raw("<tr>")); }

THtml TInfoFormHTML::EndFieldRowT(bool zIsNewRow) { return Collect(FFieldText, RowEnd(zIsNewRow)); }

THtml TInfoFormHTML::FieldTextT(const std::string& zName, const THtml& zValue, int zColSpan) {
  // A span of 1 or less gives a plain cell.
  const std::string td = zColSpan > 1 ? "<td colspan=\"" + std::to_string(zColSpan) + "\">" : "<td>";
  return Collect(FFieldText, Raw(td) + FieldCell(zName, zValue, "h5", FFieldColon) + Raw("</td>"));
}

THtml TInfoFormHTML::FieldTextT(const std::string& zName, bool zValue, const THtml& zTrueText, const THtml& zFalseText,
                                int zColSpan) {
  return FieldTextT(zName, zValue ? zTrueText : zFalseText, zColSpan);
}

THtml TInfoFormHTML::FieldTextT(const std::string& zName, double zValue, int zColSpan) {
  return FieldTextT(zName, THtml(TFun::FloatToStrA(zValue, 6)), zColSpan);
}

THtml TInfoFormHTML::EndFieldT(bool zIsAll) {
  // the rows stand in the table's head, which is closed as it was opened
  const THtml close = Raw("</thead></table>");
  FFieldText += close;
  FFieldToCaption.clear();
  return zIsAll ? FFieldText : close;
}

// ---------------------------------------------------------------------------
// data table

THtml TInfoFormHTML::TableHead(const THtmlList& zCaptions) {
  THtml head = Raw("<table class=\"table  table-hover table-bordered table-striped\"><thead><tr>");
  for (const THtml& c : zCaptions) head += Tag("th", "", c);
  head += Raw("</tr></thead><tbody>");
  // Replaces the collected text, so a table begun earlier is lost from FTableText if its text was
  // not taken before.
  FTableText = head;
  return head;
}

THtml TInfoFormHTML::TableBeginRow() { return Collect(FTableText, Raw("<tr>")); }

THtml TInfoFormHTML::TableEndRow(bool zIsNewRow) { return Collect(FTableText, RowEnd(zIsNewRow)); }

// Alignment 1 centres, 2 sets right, and other values add no class. An empty cell shows three
// dots.
THtml TInfoFormHTML::TableAddCell(const THtml& zText, int zAlg) {
  const char* cls = zAlg == 1 ? "text-center" : zAlg == 2 ? "text-right" : "";
  return Collect(FTableText, Tag("td", cls, zText.empty() ? Raw("...") : zText));
}

THtml TInfoFormHTML::TableFillRow(const THtmlList& zValues, const std::vector<int>& zAligns) {
  THtml row = TableBeginRow();
  // The calls already append to FTableText, while row gathers the same pieces for the return value
  // only. Cells beyond the end of zAligns take alignment 0, and surplus alignments are ignored.
  for (size_t i = 0; i < zValues.size(); ++i) row += TableAddCell(zValues[i], i < zAligns.size() ? zAligns[i] : 0);
  return row + TableEndRow(false);
}

// Works as EndField does: the whole table with true, only the closing tags with false.
THtml TInfoFormHTML::TableEnd(bool zIsAll) {
  const THtml close = Raw("</tbody></table>");
  FTableText += close;
  return zIsAll ? FTableText : close;
}

// ---------------------------------------------------------------------------
// other fragments

THtml TInfoFormHTML::H1(const THtml& zCaption, const THtml& zSmall, bool isPageHead) const {
  THtml h = Heading(1, zCaption + Small(Raw(" ") + zSmall));
  return isPageHead ? Div("page-header", h) : h;
}

// The two overloads differ in argument order and in result: level first puts the caption before
// the small text, level last takes the small text first and puts it in front. A level of 1 becomes
// 2.
THtml TInfoFormHTML::H2_6(int zLevel, const THtml& zCaption, const THtml& zSmall) const {
  return Heading(std::clamp(zLevel, 2, 6), zCaption + Raw(" ") + Small(zSmall));
}

THtml TInfoFormHTML::H2_6(const THtml& zSmall, const THtml& zCaption, int zLevel) const {
  return Heading(std::clamp(zLevel, 2, 6), Small(zSmall) + Raw(" ") + zCaption);
}

THtml TInfoFormHTML::P(const THtml& zText) const { return Tag("p", "", zText); }
THtml TInfoFormHTML::Br() const { return Raw("<BR>"); }
THtml TInfoFormHTML::Code(const THtml& zText) const { return Tag("code", "", zText); }

THtml TInfoFormHTML::Panel(std::string_view zCaption, const THtml& zHtml) const {
  // The caption goes into an attribute value, so it is escaped here; zHtml is inserted as it is.
  return Raw("<div class=\"bs-docs-example\" data-beforeContent=\"" + HtmlEscape(zCaption) + "\">") + zHtml +
         Raw("</div>");
}

THtml TInfoFormHTML::inLineText(const THtmlList& zItems, int zAlg) const {
  // The alignment numbers are those of TableAddCell, but right alignment also mutes the text.
  const char* cls = zAlg == 1 ? "inline text-center" : zAlg == 2 ? "inline text-right muted" : "inline";
  THtml items;
  for (const THtml& item : zItems) items += Tag("li", "", item);
  return Tag("ul", cls, items) + Raw("\t");
}

THtml TInfoFormHTML::LabelSpan(const char* zBase, const THtml& zText, THtmlLabelType zKind) const {
  // Clamping keeps the index inside cLabelKinds. Kind 2 on the base label gives the classes "label
  // label-warning", kind 0 just "label", and a kind past the end takes the last entry.
  const int k = std::clamp(static_cast<int>(zKind), 0, static_cast<int>(std::size(cLabelKinds)) - 1);
  std::string cls = zBase;
  if (k > 0) cls += std::string(" ") + zBase + cLabelKinds[k];
  return Tag("span", cls, zText);
}

THtml TInfoFormHTML::HTMLLabel(const THtml& zText, THtmlLabelType zKind) const {
  return LabelSpan("label", zText, zKind);
}

THtml TInfoFormHTML::HTMLBadge(const THtml& zText, THtmlLabelType zKind) const {
  return LabelSpan("badge", zText, zKind);
}

THtml TInfoFormHTML::Progress(int zPos, bool isPageAll) const {
  // The position is a percentage: 130 is drawn as 100 and a negative one as 0.
  const std::string width = std::to_string(std::clamp(zPos, 0, 100));
  THtml bar = Raw("<div class=\"progress progress-striped active\"><div class=\"bar\" style=\"width: " + width +
                  "%;\"></div></div>");
  // With isPageAll the bar comes back as a complete page, which must not be put inside another
  // one.
  return isPageAll ? HTML(Container(Row(bar))) : bar;
}

THtml TInfoFormHTML::SettleImg() const {
  // The negative top margin pulls the image up over what precedes it, so where it is inserted
  // decides what it overlaps; AuditImg moves up further, by 100 pixels.
  return Raw(std::string("<img class=\"floatImg\" src=\"") + cSettleImg + "\" style=\"margin-top: -40px;\">");
}

THtml TInfoFormHTML::AuditImg() const {
  return Raw(std::string("<img class=\"floatImg\" src=\"") + cAuditImg + "\" style=\"margin-top: -100px;\">");
}
