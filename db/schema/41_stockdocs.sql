-- Stock documents: the columns that reading, saving, auditing and costing of
-- documents rely on beyond the document templates, and the indexes of their
-- queries.

-- Lines: the costing time key (milliseconds; the lines of one save share it),
-- the time key at which the line was last costed, and its audit flag and day.
ALTER TABLE m_stockrecorde ADD COLUMN sre_Time     INTEGER DEFAULT 0;
ALTER TABLE m_stockrecorde ADD COLUMN sre_OldTime  INTEGER DEFAULT 0;
ALTER TABLE m_stockrecorde ADD COLUMN sre_Auditing INTEGER DEFAULT 0;
ALTER TABLE m_stockrecorde ADD COLUMN sre_AudDate  TEXT;

-- Last prices: the date of the document each price was taken from.
ALTER TABLE i_price ADD COLUMN pc_CostDate TEXT;
ALTER TABLE i_price ADD COLUMN pc_SellDate TEXT;

-- The lines of one costing key in time order.
CREATE INDEX ix_m_stockrecorde_key ON m_stockrecorde (sre_CmID, sre_DepotID, sre_Time);
-- The lines made from an order line, the documents made from an order.
CREATE INDEX ix_m_stockrecorde_pure ON m_stockrecorde (sre_PurEID);
CREATE INDEX ix_m_stockrecord_pur ON m_stockrecord (sr_PurID);
-- Today's documents of a type, newest change first.
CREATE INDEX ix_m_stockrecord_date ON m_stockrecord (sr_TypeID, sr_Date, UpdateDate);
-- The latest price of a commodity.
CREATE INDEX ix_i_price_cm ON i_price (pc_CmID, UserCode);
-- The lines of one batch or serial number of a commodity in a depot.
CREATE INDEX ix_m_stockrecorde_sn ON m_stockrecorde (sre_CmID, sre_DepotID, sre_IMEI);
