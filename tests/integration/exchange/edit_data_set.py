"""Edits a saved data set with the independent dBase library python3-dbf, as an operator's own
tool would: sets the price of one article and the name of one department."""
import sys

import dbf

folder, article, price, department, name = sys.argv[1], int(sys.argv[2]), float(sys.argv[3]), int(sys.argv[4]), sys.argv[5]

goods = dbf.Table(f"{folder}/C_goods.dbf", codepage="cp1251")
goods.open(dbf.READ_WRITE)
for record in goods:
    if int(record.art) == article:
        with record:
            record.cena_tov = price
goods.close()

depts = dbf.Table(f"{folder}/C_dept.dbf", codepage="cp1251")
depts.open(dbf.READ_WRITE)
for record in depts:
    if int(record.k_otd) == department:
        with record:
            record.im_otd = name
depts.close()
