"""Prints a .dbf file as JSON as the independent reader dbfread sees it."""
import json
import sys

import dbfread

table = dbfread.DBF(sys.argv[1], char_decode_errors="strict")
print(json.dumps({
    "encoding": table.encoding,
    "fields": [[f.name, f.type, f.length, f.decimal_count] for f in table.fields],
    "records": [dict(r) for r in table],
}, ensure_ascii=False, default=str))
