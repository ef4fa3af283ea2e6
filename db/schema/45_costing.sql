-- Costing: the returns of a commodity, whose cost follows the issues they
-- were made from, by their source (sre_SREID, the issue's line): a posting
-- looks up the returns of the issues it read, and whether a key has a
-- return made from no issue, without reading every return of the commodity.
-- Only the returns are held: the other lines write nothing into it.
CREATE INDEX ix_m_stockrecorde_returns ON m_stockrecorde (sre_CmID, sre_SREID) WHERE sre_TypeID IN (222, 223);

-- The link sums of one line (what a receipt gave, what an issue took), and
-- its links with the line at their other end, read from the index alone,
-- without visiting the link rows.
CREATE INDEX ix_i_invacce_in_sums ON i_invacce (ive_InID, State, ive_Num, ive_Amount, ive_OutID);
CREATE INDEX ix_i_invacce_out_sums ON i_invacce (ive_OutID, State, ive_Num, ive_Amount, ive_InID);
