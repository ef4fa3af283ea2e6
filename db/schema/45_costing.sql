-- Costing: the returns of a commodity, whose cost follows the issues they
-- were made from.
CREATE INDEX ix_m_stockrecorde_cmtype ON m_stockrecorde (sre_CmID, sre_TypeID);
