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
-- The lines made from an order line (the deliveries the view m_orderend sums
-- up), the documents made from an order. Only lines made from an order have
-- an index entry: most lines are not, and m_orderdeliveryline, through which
-- every reader finds them, asks for LENGTH(sre_PurEID) > 0 in these very
-- words, as the engine needs to use a partial index. An entry holds what the
-- view reads of a delivery, so an order line's deliveries are summed from
-- the few index pages that hold them, not from a table page each (an order
-- delivered in many documents has its lines spread over as many pages).
CREATE INDEX ix_m_stockrecorde_pure ON m_stockrecorde (sre_PurEID, State, sre_Auditing, sre_TypeID, sre_BNum,
  sre_Amount, sre_SRID) WHERE LENGTH(sre_PurEID) > 0;
CREATE INDEX ix_m_stockrecord_pur ON m_stockrecord (sr_PurID);
-- The open order lines of a commodity in a depot by type, which every posted
-- order line and delivery counts again for the balance row's ordered and sold
-- figures: only lines of an order not yet completed have an entry, and the
-- statement asks for both conditions in these very words.
CREATE INDEX ix_m_stockrecorde_open ON m_stockrecorde (sre_CmID, sre_DepotID, sre_TypeID)
  WHERE sre_TypeID IN (101, 121, 201, 221) AND sre_IsEnd < 2;
-- Today's documents of a type, newest change first.
CREATE INDEX ix_m_stockrecord_date ON m_stockrecord (sr_TypeID, sr_Date, UpdateDate);
-- The price rows of a commodity (its tip in the pickers).
CREATE INDEX ix_i_price_cm ON i_price (pc_CmID, UserCode);
-- The latest cost price of a commodity, which every line saved reads for its
-- provisional cost: its rows with a cost price, by date, the latest found
-- first, never every partner's row of the commodity (a commodity sold to
-- thousands of customers has a row for each, none with a cost price).
CREATE INDEX ix_i_price_cost ON i_price (pc_CmID, UserCode, pc_CostDate) WHERE State = 1 AND pc_CostDate IS NOT NULL AND pc_CostDate <> '';
-- The lines of one batch or serial number of a commodity in a depot (the
-- batch and serial stock of the view i_invsnend_v, the pick lists). Only
-- lines with a number have an index entry: most lines have none, and
-- i_invsnend_v asks for sre_IMEI <> '' in these very words, as the engine
-- needs to use a partial index. The costing of a serial-tracked key reads its
-- lines through ix_m_stockrecorde_key.
CREATE INDEX ix_m_stockrecorde_sn ON m_stockrecorde (sre_CmID, sre_DepotID, sre_IMEI) WHERE sre_IMEI <> '';
