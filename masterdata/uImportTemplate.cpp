/*
 * Describes the import workbooks as plain data, put together from shared column lists: Build makes
 * the sheets, and FindImportTemplate picks one template from the finished list. A column's place
 * in its list is its place in the sheet, so the order of the entries and of the appended parts
 * belongs to the format. An entry added or moved shifts the columns after it, and code that reads
 * a sheet by column number has to move with it.
 */
#include "masterdata/uImportTemplate.h"

namespace {

using TCols = std::vector<TImportColumn>;

// The example mobile number of the person sheets: a number, as the column
// asks for (the example row is told by its name).
constexpr const char* cImportExamplePhone = "13800138000";

// The "*" is added here, so callers pass the bare title: Req("名称", ...) gives "名称*" with Required
// set.
TImportColumn Req(const std::string& title, const std::string& example) { return {title + "*", true, example}; }
TImportColumn Opt(const std::string& title, const std::string& example = "") { return {title, false, example}; }

void Append(TCols& to, const TCols& more) { to.insert(to.end(), more.begin(), more.end()); }

// Columns 1 to 9 of every commodity sheet.
TCols CmmdtHead(const std::string& unit) {
  return {Opt("商品编码", "SP0001"), Req("商品名称", cImportExampleCmmdt), Opt("助记码", "JLSP"),
          Opt("条形码", "6900000000001"), Opt("品牌", "举例品牌"),        Opt("产地", "举例产地"),
          Opt("规格型号", "500g"),        Opt("商品类别", "举例类别"),
          Req("计量单位", unit)};
}

// The six prices (levels 1, 3, 4, 5, 6 and 2) and the note.
TCols CmmdtTail() {
  return {Opt("零售价", "12.5"), Opt("批发价", "10"),   Opt("VIP价", "11"),       Opt("网商价", "11.5"),
          Opt("渠道价", "9.5"),  Opt("最低限价", "8"), Opt("备注", "举例行不会导入")};
}

// The middle part starts at column 10, so the prices start at a different column from sheet to
// sheet: with one middle column "零售价" is column 11, with three it is column 13, with seven column
// 17.
TImportSheet CmmdtSheet(const std::string& code, const std::string& name, const std::string& unit, const TCols& middle) {
  TImportSheet s{code, name, CmmdtHead(unit)};
  Append(s.Columns, middle);
  Append(s.Columns, CmmdtTail());
  return s;
}

// Columns 15 on of the partner sheets and 13 on of the CRM sheet: the
// thirteen custom fields.
TCols CustomFields() {
  TCols c;
  for (int i = 1; i <= 13; ++i) c.push_back(Opt("自定义字段" + std::to_string(i)));
  return c;
}

// The name must stay column 2 and the mobile number column 6, where ReadPersonRows requires them;
// the CRM sheet in Build keeps the same two places.
TImportSheet PartnerSheet(const std::string& code, const std::string& name, const std::string& typeTitle,
                          const std::string& typeExample) {
  TImportSheet s{code,
                 name,
                 {Opt("编码", "KH0001"), Req("名称", cImportExamplePerson), Opt("助记码", "JLZS"), Opt("性别", "男"),
                  Opt("单位名称", "举例公司"), Req("手机号码", cImportExamplePhone), Opt("电话", "0755-12345678"),
                  Opt("微信", "jlzs"), Opt(typeTitle, typeExample), Opt("来源", "朋友介绍"), Opt("价格类型", "零售价"),
                  Opt("省份", "广东省"), Opt("城市", "深圳市"), Opt("详细地址", "举例地址")}};
  Append(s.Columns, CustomFields());
  return s;
}

std::vector<TImportTemplate> Build() {
  std::vector<TImportTemplate> t;
  t.push_back({8001, "客户", {PartnerSheet("A8001", "客户资料", "客户类别", "零售客户")}});
  t.push_back({8002, "供应商", {PartnerSheet("A8002", "供应商资料", "供应商类别", "生产厂家")}});
  TImportSheet crm{"A8010",
                   "客户资源",
                   {Opt("资源等级", "重要"), Req("姓名", cImportExamplePerson), Opt("助记码", "JLZS"), Opt("性别", "男"),
                    Opt("单位名称", "举例公司"), Req("手机号码", cImportExamplePhone), Opt("电话", "0755-12345678"),
                    Opt("微信", "jlzs"), Opt("来源", "朋友介绍"), Opt("省份", "广东省"), Opt("城市", "深圳市"),
                    Opt("详细地址", "举例地址")}};
  Append(crm.Columns, CustomFields());
  t.push_back({8010, "资源", {crm}});
  t.push_back({9004,
               "商品",
               {CmmdtSheet("A90040", "普通商品", "个", {Opt("标签", "新品")}),
                CmmdtSheet("A90041", "序列号商品", "台", {Opt("标签", "新品")}),
                CmmdtSheet("A90042", "批次保质期商品", "盒",
                           {Req("保质期（天）", "365"), Req("预警天数", "30"), Req("标签", "新品")}),
                CmmdtSheet("A90043", "多属性商品", "件",
                           {Opt("标签", "新品"), Opt("属性名1", "颜色"), Opt("属性值1", "红,蓝"), Opt("属性名2", "尺码"),
                            Opt("属性值2", "S,M"), Opt("属性名3"), Opt("属性值3")})}});
  return t;
}

}  // namespace

// Built on the first call and unchanged until the program ends, so pointers and references into
// the list stay valid.
const std::vector<TImportTemplate>& ImportTemplates() {
  static const std::vector<TImportTemplate> all = Build();
  return all;
}

const TImportTemplate* FindImportTemplate(int zGroup) {
  for (const TImportTemplate& t : ImportTemplates())
    if (t.Group == zGroup) return &t;
  return nullptr;
}

// The text counts rows from 1, as the user sees them: its row 3 is row 2 for the importers.
std::string ImportTemplateNote() {
  return "带*号的列必须填写；第3行为举例，导入时不读取；请勿修改第1行和第2行。";
}
