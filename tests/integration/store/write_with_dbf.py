"""Writes a goods table with the independent writer python3-dbf."""
import sys

import dbf

table = dbf.Table(
    sys.argv[1],
    "ART N(6,0); IM_TOV C(24); CENA_TOV N(12,2); OSTATOK N(10,3); SH_KOD C(18); KOD_OTD N(6,0); F_ODIN C(1)",
    codepage="cp1251",
    dbf_type="db3",
)
table.open(dbf.READ_WRITE)
table.append((7, "Хліб житній", 12.5, 3.25, "4820000000017", 2, "+"))
table.append((8, "Молоко", 0, 0, "", 1, ""))
table.close()
