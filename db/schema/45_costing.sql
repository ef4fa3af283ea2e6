-- Costing: the returns of a commodity, whose cost follows the issues they
-- were made from.
CREATE INDEX ix_m_stockrecorde_cmtype ON m_stockrecorde (sre_CmID, sre_TypeID);

-- The link sums of one line (what a receipt gave, what an issue took) read
-- from the index alone, without visiting the link rows.
CREATE INDEX ix_i_invacce_in_sums ON i_invacce (ive_InID, State, ive_Num, ive_Amount);
CREATE INDEX ix_i_invacce_out_sums ON i_invacce (ive_OutID, State, ive_Num, ive_Amount, ive_InID);
