"""Writes a table of any layout with the independent writer python3-dbf, as other programs do:
write_layout_with_dbf.py FILE TYPE CODEPAGE FIELDS RECORDS, where TYPE is db3, fp or vfp (memo
fields make dBase III and FoxPro files of their memo kind), FIELDS the field list in the module's
own notation ("ART N(6,0); NOTES M") and RECORDS a JSON list of value lists."""
import json
import sys

import dbf

file, kind, codepage, fields, records = sys.argv[1:6]
table = dbf.Table(file, fields, codepage=codepage, dbf_type=kind)
table.open(dbf.READ_WRITE)
for record in json.loads(records):
    table.append(tuple(record))
table.close()
