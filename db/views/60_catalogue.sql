-- The quick tools of the main window: the record types and record groups
-- this machine opens most (their usage counters re_Rate and reg_Rate), at
-- most 16, shown by main menu ("Type": menu + 1, so that a change of menu
-- draws a divider), the most used first within a menu. A counter of 0 keeps
-- a function off the bar. A record type opens a new record of its kind, so
-- its tool reads "新增" + its name; group headers are no functions.
CREATE VIEW v_maintool AS
SELECT ID, Cpt, ImgIdx, Type FROM (
  SELECT ID, Cpt, ImgIdx, Type, Rate FROM (
    SELECT re_ID AS ID, '新增' || re_Name AS Cpt, re_ImgIdx AS ImgIdx, re_MenuID + 1 AS Type, re_Rate AS Rate
      FROM s_recordno WHERE re_Rate > 0 AND State = 1
    UNION ALL
    SELECT reg_ID, reg_Name, reg_ImgIdx, reg_MenuID + 1, reg_Rate
      FROM s_recordnog WHERE reg_Rate > 0 AND State = 1 AND reg_Type <> 1
  ) ORDER BY Rate DESC, ID LIMIT 16
) ORDER BY Type, Rate DESC, ID;
