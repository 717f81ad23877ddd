<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Версия программы</source>
        <translation>Program version</translation>
    </message>
    <message>
        <source>Программирование ЭККА VELT-500.xx / VELT-600.xx</source>
        <translation>Programming VELT-500.xx / VELT-600.xx ECRs</translation>
    </message>
    <message>
        <source>версия  2004.4.02  от 16.09.2013</source>
        <translation>version 2004.4.02 of 16.09.2013</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>Язык: %1</source>
        <translation>Language: %1</translation>
    </message>
</context>
<context>
    <name>ActiveSection</name>
    <message>
        <source>Операции с данными</source>
        <translation>Data operations</translation>
    </message>
    <message>
        <source>Связь с ЭККА</source>
        <translation>ECR link</translation>
    </message>
    <message>
        <source>Параметры ЭККА</source>
        <translation>ECR parameters</translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation>TAXES</translation>
    </message>
    <message>
        <source>Наценки / Скидки</source>
        <translation>Markup/Discount</translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation>GOODS and SERVICES</translation>
    </message>
    <message>
        <source>Сообщения/Кассиры/Заводские уст-ки</source>
        <translation>Messages/Cashiers/Factory settings</translation>
    </message>
    <message>
        <source>Сообщения на чеке</source>
        <translation>Receipt messages</translation>
    </message>
    <message>
        <source>ИНФОРМАЦИЯ о КАССИРАХ</source>
        <translation>CASHIER INFORMATION</translation>
    </message>
    <message>
        <source>Заводские установки в ЭККА</source>
        <translation>ECR factory settings</translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation>DEPARTMENTS</translation>
    </message>
</context>
<context>
    <name>AllData</name>
    <message>
        <source>из ЭККА считываются параметры</source>
        <translation>reading parameters from the ECR</translation>
    </message>
    <message>
        <source>Зарегистрированы ошибки при считывании из ЭККА: </source>
        <translation>Errors while reading from the ECR: </translation>
    </message>
    <message>
        <source>Все данные успешно считаны из ЭККА</source>
        <translation>All data read from the ECR successfully</translation>
    </message>
    <message>
        <source>сообщений чека</source>
        <translation>receipt messages</translation>
    </message>
    <message>
        <source>, сообщений чека</source>
        <translation>, receipt messages</translation>
    </message>
    <message>
        <source>параметров ЭККА</source>
        <translation>ECR parameters</translation>
    </message>
    <message>
        <source>, параметров ЭККА</source>
        <translation>, ECR parameters</translation>
    </message>
    <message>
        <source>кассиров</source>
        <translation>cashiers</translation>
    </message>
    <message>
        <source>, кассиров</source>
        <translation>, cashiers</translation>
    </message>
    <message>
        <source>заводских установок</source>
        <translation>factory settings</translation>
    </message>
    <message>
        <source>, заводских установок</source>
        <translation>, factory settings</translation>
    </message>
    <message>
        <source>отделов</source>
        <translation>departments</translation>
    </message>
    <message>
        <source>, отделов</source>
        <translation>, departments</translation>
    </message>
    <message>
        <source>товаров</source>
        <translation>goods</translation>
    </message>
    <message>
        <source>, товаров</source>
        <translation>, goods</translation>
    </message>
    <message>
        <source>Считывание данных из ЭККА               </source>
        <translation>Reading data from the ECR               </translation>
    </message>
    <message>
        <source>Нет данных для записи</source>
        <translation>No data to write</translation>
    </message>
    <message>
        <source>по товарам</source>
        <translation>for goods</translation>
    </message>
    <message>
        <source>по отделам</source>
        <translation>for departments</translation>
    </message>
    <message>
        <source>в ЭККА записываются параметры</source>
        <translation>writing parameters to the ECR</translation>
    </message>
    <message>
        <source>Все данные успешно записаны в ЭККА</source>
        <translation>All data written to the ECR successfully</translation>
    </message>
</context>
<context>
    <name>ArticleRangeDialog</name>
    <message>
        <source>Диапазон артикулов</source>
        <translation>Article range</translation>
    </message>
    <message>
        <source>с артикула</source>
        <translation>from art.</translation>
    </message>
    <message>
        <source>по артикул</source>
        <translation>to art.</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Для считывания товаров  из ЭККА определите диапазон артикулов</source>
        <translation>To read goods from the ECR, set the article range</translation>
    </message>
    <message>
        <source>Для записи товаров в ЭККА определите диапазон артикулов</source>
        <translation>To write goods to the ECR, set the article range</translation>
    </message>
    <message>
        <source>Артикул - допустимо только целочисленное значение</source>
        <translation>Article - only a whole number is allowed</translation>
    </message>
    <message>
        <source>Допустимое значение артикула</source>
        <translation>Allowed article values</translation>
    </message>
    <message>
        <source>Некорректное значение диапазона!<byte value="xd"/>начало диапазона больше конца ?</source>
        <translation>Invalid range!<byte value="xd"/>range start is greater than range end?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tillwright-cli: </source>
        <translation>tillwright-cli: </translation>
    </message>
    <message>
        <source>
Try &apos;tillwright-cli --help&apos;.</source>
        <translation>
Try &apos;tillwright-cli --help&apos;.</translation>
    </message>
    <message>
        <source>tillwright-cli: cannot create a temporary working folder</source>
        <translation>tillwright-cli: cannot create a temporary working folder</translation>
    </message>
    <message>
        <source>found: </source>
        <translation>found: </translation>
    </message>
    <message>
        <source>The register stopped answering; gave up.</source>
        <translation>The register stopped answering; gave up.</translation>
    </message>
    <message>
        <source>No register found.</source>
        <translation>No register found.</translation>
    </message>
    <message>
        <source>The register stopped answering during identification; gave up.</source>
        <translation>The register stopped answering during identification; gave up.</translation>
    </message>
    <message>
        <source>The register VELT-%1 (%2) does not print report %3.</source>
        <translation>The register VELT-%1 (%2) does not print report %3.</translation>
    </message>
    <message>
        <source>Report %1 was not confirmed as printed.</source>
        <translation>Report %1 was not confirmed as printed.</translation>
    </message>
    <message>
        <source>Report %1 printed.</source>
        <translation>Report %1 printed.</translation>
    </message>
    <message>
        <source>The register stopped answering while the %1 were written; gave up. What was not verified may or may not be in the register: write again once it answers.</source>
        <translation>The register stopped answering while the %1 were written; gave up. What was not verified may or may not be in the register: write again once it answers.</translation>
    </message>
    <message>
        <source>parameters, messages and cashiers</source>
        <translation>parameters, messages and cashiers</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>departments</translation>
    </message>
    <message>
        <source>goods</source>
        <translation>goods</translation>
    </message>
    <message>
        <source>Nothing was saved to %1; it is as it was.</source>
        <translation>Nothing was saved to %1; it is as it was.</translation>
    </message>
    <message>
        <source>%1 does not hold a data set (C_goods.dbf, C_dept.dbf, C_param.dbf, C_mesg.dbf, C_cashiers.dbf, C_MfrPar.dbf).</source>
        <translation>%1 does not hold a data set (C_goods.dbf, C_dept.dbf, C_param.dbf, C_mesg.dbf, C_cashiers.dbf, C_MfrPar.dbf).</translation>
    </message>
    <message>
        <source>--range: </source>
        <translation>--range: </translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>--give-up-after needs a whole number of 1 or more, not &quot;%1&quot;</source>
        <translation>--give-up-after needs a whole number of 1 or more, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--only takes goods, departments and params, not &quot;%1&quot;</source>
        <translation>--only takes goods, departments and params, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--range needs FIRST-LAST with 1 &lt;= FIRST &lt;= LAST, not &quot;%1&quot;</source>
        <translation>--range needs FIRST-LAST with 1 &lt;= FIRST &lt;= LAST, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>identify takes no arguments</source>
        <translation>identify takes no arguments</translation>
    </message>
    <message>
        <source>report takes one of 501, 502, 503, 510</source>
        <translation>report takes one of 501, 502, 503, 510</translation>
    </message>
    <message>
        <source>%1 takes one folder</source>
        <translation>%1 takes one folder</translation>
    </message>
    <message>
        <source>%1 belongs to %2</source>
        <translation>%1 belongs to %2</translation>
    </message>
    <message>
        <source>print needs --pdf OUT, the file to write</source>
        <translation>print needs --pdf OUT, the file to write</translation>
    </message>
    <message>
        <source>print takes one --only part: goods, departments or params</source>
        <translation>print takes one --only part: goods, departments or params</translation>
    </message>
    <message>
        <source>%1 needs --goods FILE and/or --departments FILE</source>
        <translation>%1 needs --goods FILE and/or --departments FILE</translation>
    </message>
    <message>
        <source>Listings written to %1.</source>
        <translation>Listings written to %1.</translation>
    </message>
    <message>
        <source>--port and --ports cannot be given together</source>
        <translation>--port and --ports cannot be given together</translation>
    </message>
    <message>
        <source>--port &quot;%1&quot; has an empty entry</source>
        <translation>--port &quot;%1&quot; has an empty entry</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 is given twice</translation>
    </message>
    <message>
        <source>--ports: cannot read %1: %2</source>
        <translation>--ports: cannot read %1: %2</translation>
    </message>
    <message>
        <source>--ports: %1 names no port</source>
        <translation>--ports: %1 names no port</translation>
    </message>
    <message>
        <source>several ports are for identify, read, write and report, not %1</source>
        <translation>several ports are for identify, read, write and report, not %1</translation>
    </message>
    <message>
        <source>--jobs needs a whole number of 1 or more, not &quot;%1&quot;</source>
        <translation>--jobs needs a whole number of 1 or more, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-&gt; No (several registers at once: no question is asked; --yes answers Yes)</source>
        <translation>-&gt; No (several registers at once: no question is asked; --yes answers Yes)</translation>
    </message>
    <message>
        <source>Another register of this run has the factory number %1: this one&apos;s data set goes to %2.</source>
        <translation>Another register of this run has the factory number %1: this one&apos;s data set goes to %2.</translation>
    </message>
    <message>
        <source>--lang takes ru, uk or en, not &quot;%1&quot;</source>
        <translation>--lang takes ru, uk or en, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>TILLWRIGHT_LANG=%1 is not ru, uk or en; the language follows the system&apos;s.</source>
        <translation>TILLWRIGHT_LANG=%1 is not ru, uk or en; the language follows the system&apos;s.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>-&gt; Yes (--yes)</source>
        <translation>-&gt; Yes (--yes)</translation>
    </message>
    <message>
        <source>-&gt; No (no terminal to ask; --yes answers Yes)</source>
        <translation>-&gt; No (no terminal to ask; --yes answers Yes)</translation>
    </message>
    <message>
        <source>[y/N] </source>
        <translation>[y/N] </translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Connect as the connect button does and print what the register is: port, speed, version,
model, number, fiscalized (yes|no) and due (the owed reports 501, 502, 503 and 510,
space-separated).</source>
        <translation>Connect as the connect button does and print what the register is: port, speed, version,
model, number, fiscalized (yes|no) and due (the owed reports 501, 502, 503 and 510,
space-separated).</translation>
    </message>
    <message>
        <source>Have the register print its report N (501, 502, 503 or 510; 510 is not sent to the
models 600.01, and 600.04 before version 64-02).</source>
        <translation>Have the register print its report N (501, 502, 503 or 510; 510 is not sent to the
models 600.01, and 600.04 before version 64-02).</translation>
    </message>
    <message>
        <source>Read everything (parameters, messages, cashiers, factory settings, departments, goods
1..ART_QNT) and save it as a data set in DIR (created when missing), optionally in the
OEM code page 866. With --only, read just those parts (params: parameters, messages,
cashiers and factory settings) into the data set DIR already holds and save it whole.</source>
        <translation>Read everything (parameters, messages, cashiers, factory settings, departments, goods
1..ART_QNT) and save it as a data set in DIR (created when missing), optionally in the
OEM code page 866. With --only, read just those parts (params: parameters, messages,
cashiers and factory settings) into the data set DIR already holds and save it whole.</translation>
    </message>
    <message>
        <source>Load the data set in DIR and write it (everything by default; goods range by default the
loaded bounds), verifying every write by reading it back and printing every difference.</source>
        <translation>Load the data set in DIR and write it (everything by default; goods range by default the
loaded bounds), verifying every write by reading it back and printing every difference.</translation>
    </message>
    <message>
        <source>Render the listings of the data set in DIR into the PDF file OUT, without a register: all
six by default (factory settings, parameters, messages, cashiers, departments, goods);
params is the first four. The register&apos;s number comes from the data set, the date is
today&apos;s.</source>
        <translation>Render the listings of the data set in DIR into the PDF file OUT, without a register: all
six by default (factory settings, parameters, messages, cashiers, departments, goods);
params is the first four. The register&apos;s number comes from the data set, the date is
today&apos;s.</translation>
    </message>
    <message>
        <source>Write the goods and/or departments of the data set in DIR into CSV files: UTF-8, a header
row of the field names, &quot;,&quot; between fields, numbers with &quot;.&quot;.</source>
        <translation>Write the goods and/or departments of the data set in DIR into CSV files: UTF-8, a header
row of the field names, &quot;,&quot; between fields, numbers with &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Replace the goods and/or departments of the data set in DIR by those of CSV files (UTF-8
or Windows-1251; &quot;;&quot;, &quot;,&quot; or tab; decimal comma or point; columns by field name).
Every value is checked; with any error nothing is changed and every error is listed
with its row and column. The data set is saved whole or not at all.</source>
        <translation>Replace the goods and/or departments of the data set in DIR by those of CSV files (UTF-8
or Windows-1251; &quot;;&quot;, &quot;,&quot; or tab; decimal comma or point; columns by field name).
Every value is checked; with any error nothing is changed and every error is listed
with its row and column. The data set is saved whole or not at all.</translation>
    </message>
    <message>
        <source>try only this port: N for COMN (1..18), or a network serial server,
rfc2217://HOST:PORT or tcp://HOST:PORT[?speed=N] (see below); without
it COM1..COM8 are scanned; several, comma-separated (1,2,5): one
register on each (see below)</source>
        <translation>try only this port: N for COMN (1..18), or a network serial server,
rfc2217://HOST:PORT or tcp://HOST:PORT[?speed=N] (see below); without
it COM1..COM8 are scanned; several, comma-separated (1,2,5): one
register on each (see below)</translation>
    </message>
    <message>
        <source>the ports of several registers, one a line as --port takes it
(blank lines and &quot;#&quot; comments are skipped)</source>
        <translation>the ports of several registers, one a line as --port takes it
(blank lines and &quot;#&quot; comments are skipped)</translation>
    </message>
    <message>
        <source>with several ports, work with at most N registers at a time
(default: all of them)</source>
        <translation>with several ports, work with at most N registers at a time
(default: all of them)</translation>
    </message>
    <message>
        <source>when the register stops answering, the program asks whether to go on;
answer Yes to the first K-1 such questions and No to the K-th (default 3)</source>
        <translation>when the register stops answering, the program asks whether to go on;
answer Yes to the first K-1 such questions and No to the K-th (default 3)</translation>
    </message>
    <message>
        <source>record every byte to and from the register, with the port and speed
changes of the scan, into FILE (appended; TILLWRIGHT_TRACE does the same)</source>
        <translation>record every byte to and from the register, with the port and speed
changes of the scan, into FILE (appended; TILLWRIGHT_TRACE does the same)</translation>
    </message>
    <message>
        <source>answer Yes to every confirmation</source>
        <translation>answer Yes to every confirmation</translation>
    </message>
    <message>
        <source>show the scan and the program&apos;s status lines on standard error</source>
        <translation>show the scan and the program&apos;s status lines on standard error</translation>
    </message>
    <message>
        <source>show the help (of a command: COMMAND --help)</source>
        <translation>show the help (of a command: COMMAND --help)</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>show the program&apos;s version</translation>
    </message>
    <message>
        <source>save the data set in the OEM code page 866</source>
        <translation>save the data set in the OEM code page 866</translation>
    </message>
    <message>
        <source>read, write: goods, departments and params, comma-separated;
print: one of them</source>
        <translation>read, write: goods, departments and params, comma-separated;
print: one of them</translation>
    </message>
    <message>
        <source>the articles F to T of the goods</source>
        <translation>the articles F to T of the goods</translation>
    </message>
    <message>
        <source>read the goods of the range and the departments first, then program and
verify only those that differ (nothing when none does)</source>
        <translation>read the goods of the range and the departments first, then program and
verify only those that differ (nothing when none does)</translation>
    </message>
    <message>
        <source>the goods CSV file</source>
        <translation>the goods CSV file</translation>
    </message>
    <message>
        <source>the departments CSV file</source>
        <translation>the departments CSV file</translation>
    </message>
    <message>
        <source>the PDF file to write (replaced whole)</source>
        <translation>the PDF file to write (replaced whole)</translation>
    </message>
    <message>
        <source>Usage: tillwright-cli [OPTIONS] COMMAND [ARGS]

Talks to a VELT-500.xx / VELT-600.xx cash register over a serial line, without a window.

Commands (tillwright-cli COMMAND --help tells more):
</source>
        <translation>Usage: tillwright-cli [OPTIONS] COMMAND [ARGS]

Talks to a VELT-500.xx / VELT-600.xx cash register over a serial line, without a window.

Commands (tillwright-cli COMMAND --help tells more):
</translation>
    </message>
    <message>
        <source>
COMn is the device named by the environment variable TILLWRIGHT_COMn, else /dev/ttyS&lt;n-1&gt;.
A register behind a network serial server (ser2net and the like) is reached by its address,
as --port or as TILLWRIGHT_COMn: rfc2217://HOST:PORT (RFC 2217: the scan sets each speed
on the server&apos;s line) or tcp://HOST:PORT?speed=N (raw TCP: the server&apos;s line runs at its
own speed, N, 9600 when not given, and only that speed is tried).
TILLWRIGHT_HOME=DIR makes DIR/CURRENT the working folder; without it a private temporary
folder is used, so the command can run while the desktop program holds its tables.

Without --yes, confirmations (such as printing owed reports before a header or tax change)
are asked on the terminal, and answered No when there is none.

Several registers (identify, read, write, report): --port 1,2,5 or --ports FILE runs the
command on every register at once, each in a thread and a private working folder of its
own (also with TILLWRIGHT_HOME), at most --jobs at a time; one failing does not stop the
others. read DIR saves each register&apos;s data set in DIR/NUMBER, NUMBER the factory number
it reports (what a folder name cannot hold becomes &quot;_&quot;); a number met again in the run
goes to DIR/NUMBER-port-P, P its port. write DIR checks that DIR&apos;s data set loads, then
writes it into every register. --trace FILE traces each register into FILE-port-P.
Confirmations are not asked: answered No, unless --yes answers them Yes. Progress: a line
per register on standard error, redrawn in place on a terminal, else a line per step.
At the end each register&apos;s output follows under &quot;== PORT ==&quot; (its messages on standard
error led by &quot;PORT: &quot;), then a table of port, factory number, outcome and time.

Exit status: 0 done (and verified); 1 a part failed, or the register stopped answering and
the questions were answered No; 2 wrong arguments, no register found, or a register of an
unknown version; 3 the verification found differences. With several registers, the worst
of theirs, by how far the register got: 2 (worst), then 1, then 3, then 0.
</source>
        <translation>
COMn is the device named by the environment variable TILLWRIGHT_COMn, else /dev/ttyS&lt;n-1&gt;.
A register behind a network serial server (ser2net and the like) is reached by its address,
as --port or as TILLWRIGHT_COMn: rfc2217://HOST:PORT (RFC 2217: the scan sets each speed
on the server&apos;s line) or tcp://HOST:PORT?speed=N (raw TCP: the server&apos;s line runs at its
own speed, N, 9600 when not given, and only that speed is tried).
TILLWRIGHT_HOME=DIR makes DIR/CURRENT the working folder; without it a private temporary
folder is used, so the command can run while the desktop program holds its tables.

Without --yes, confirmations (such as printing owed reports before a header or tax change)
are asked on the terminal, and answered No when there is none.

Several registers (identify, read, write, report): --port 1,2,5 or --ports FILE runs the
command on every register at once, each in a thread and a private working folder of its
own (also with TILLWRIGHT_HOME), at most --jobs at a time; one failing does not stop the
others. read DIR saves each register&apos;s data set in DIR/NUMBER, NUMBER the factory number
it reports (what a folder name cannot hold becomes &quot;_&quot;); a number met again in the run
goes to DIR/NUMBER-port-P, P its port. write DIR checks that DIR&apos;s data set loads, then
writes it into every register. --trace FILE traces each register into FILE-port-P.
Confirmations are not asked: answered No, unless --yes answers them Yes. Progress: a line
per register on standard error, redrawn in place on a terminal, else a line per step.
At the end each register&apos;s output follows under &quot;== PORT ==&quot; (its messages on standard
error led by &quot;PORT: &quot;), then a table of port, factory number, outcome and time.

Exit status: 0 done (and verified); 1 a part failed, or the register stopped answering and
the questions were answered No; 2 wrong arguments, no register found, or a register of an
unknown version; 3 the verification found differences. With several registers, the worst
of theirs, by how far the register got: 2 (worst), then 1, then 3, then 0.
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Options:
</translation>
    </message>
    <message>
        <source>Usage: tillwright-cli [OPTIONS] </source>
        <translation>Usage: tillwright-cli [OPTIONS] </translation>
    </message>
    <message>
        <source>
Options of %1:
</source>
        <translation>
Options of %1:
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Options of every command:
</translation>
    </message>
    <message>
        <source>the language of the messages: ru, uk or en (TILLWRIGHT_LANG does the
same; without either, the system&apos;s language: Ukrainian, English, else Russian)</source>
        <translation>the language of the messages: ru, uk or en (TILLWRIGHT_LANG does the
same; without either, the system&apos;s language: Ukrainian, English, else Russian)</translation>
    </message>
</context>
<context>
    <name>CommandLineSummary</name>
    <message>
        <source>PORT</source>
        <translation>PORT</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>NUMBER</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>OUTCOME</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>DATA SET</source>
        <translation>DATA SET</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>done</source>
        <translation>done</translation>
    </message>
    <message>
        <source>differences</source>
        <translation>differences</translation>
    </message>
    <message>
        <source>stopped answering</source>
        <translation>stopped answering</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>declined</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>no register</source>
        <translation>no register</translation>
    </message>
    <message>
        <source>unknown version</source>
        <translation>unknown version</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>waiting</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>starting</translation>
    </message>
</context>
<context>
    <name>CsvFiles</name>
    <message>
        <source>Строка %1, столбец %2 (%3): %4</source>
        <translation>Row %1, column %2 (%3): %4</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Row %1: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2</source>
        <translation>Could not read file %1: %2</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик для таблицы (больше %2 МБ)</source>
        <translation>File %1 is too large for a table (over %2 MB)</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write file %1: %2</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: байты не в кодировке UTF-8 и не в Windows-1251</source>
        <translation>Row %1, column %2: bytes are neither UTF-8 nor Windows-1251</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: кавычка поля не закрыта до конца файла</source>
        <translation>Row %1, column %2: a field&apos;s quote is not closed before the end of the file</translation>
    </message>
    <message>
        <source>В файле нет строки заголовка с именами полей</source>
        <translation>The file has no header row with the field names</translation>
    </message>
    <message>
        <source>В заголовке нет обязательных столбцов: %1</source>
        <translation>The header lacks required columns: %1</translation>
    </message>
    <message>
        <source>Столбец %1 (%2) повторяет столбец %3</source>
        <translation>Column %1 (%2) repeats column %3</translation>
    </message>
    <message>
        <source>Пропущены неизвестные столбцы: %1</source>
        <translation>Unknown columns skipped: %1</translation>
    </message>
    <message>
        <source>не число: &quot;%1&quot;</source>
        <translation>not a number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>больше %1 знаков после запятой: &quot;%2&quot;</source>
        <translation>more than %1 decimal places: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>символы, которых нет в кодировке ЭККА (Windows-1251): &quot;%1&quot;</source>
        <translation>characters missing from the ECR&apos;s encoding (Windows-1251): &quot;%1&quot;</translation>
    </message>
    <message>
        <source>штрих-код из одних цифр ожидается: &quot;%1&quot;</source>
        <translation>expected a bar code of digits only: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ожидается &quot;+&quot; или пусто: &quot;%1&quot;</source>
        <translation>expected &quot;+&quot; or empty: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 %2 уже есть в строке %3</source>
        <translation>%1 %2 is already in row %3</translation>
    </message>
    <message>
        <source>%1 вне диапазона 1..%2: %3</source>
        <translation>%1 out of range 1..%2: %3</translation>
    </message>
    <message>
        <source>налоговой группы &quot;%1&quot; нет в ЭККА (есть: %2)</source>
        <translation>tax group &quot;%1&quot; is not in the ECR (it has: %2)</translation>
    </message>
    <message>
        <source>... и еще ошибок: %1</source>
        <translation>... and more errors: %1</translation>
    </message>
    <message>
        <source>Таблица не изменена.</source>
        <translation>The table was not changed.</translation>
    </message>
    <message>
        <source>Из файла %1 загружено записей: %2 (кодировка %3, разделитель %4)</source>
        <translation>Records loaded from file %1: %2 (encoding %3, separator %4)</translation>
    </message>
    <message>
        <source>В файл %1 выгружено записей: %2</source>
        <translation>Records exported to file %1: %2</translation>
    </message>
    <message>
        <source>Таблица не открыта: нет данных для выгрузки</source>
        <translation>The table is not open: no data to export</translation>
    </message>
    <message>
        <source>Артикул</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Отдел</source>
        <translation>Department</translation>
    </message>
    <message>
        <source>табуляция</source>
        <translation>tab</translation>
    </message>
</context>
<context>
    <name>DataSetFolders</name>
    <message>
        <source>Не определена папка для сохранения данных<byte value="xd"/><byte value="xd"/>Определить папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation>No folder is set for saving the data<byte value="xd"/><byte value="xd"/>To set the folder:   double-click the &lt;folder path&gt; field</translation>
    </message>
    <message>
        <source>Не создана папка для сохранения данных<byte value="xd"/><byte value="xd"/>Создать папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation>The folder for saving the data has not been created<byte value="xd"/><byte value="xd"/>To create the folder:   double-click the &lt;folder path&gt; field</translation>
    </message>
    <message>
        <source>Вы не подготовили данные для сохранения:</source>
        <translation>You have not prepared the data to save:</translation>
    </message>
    <message>
        <source>- нет данных о товарах</source>
        <translation>- no goods data</translation>
    </message>
    <message>
        <source>- нет данных об отделах</source>
        <translation>- no department data</translation>
    </message>
    <message>
        <source>- нет данных о параметрах ЭККА</source>
        <translation>- no ECR parameter data</translation>
    </message>
    <message>
        <source>- нет данных о сообщениях на чеке</source>
        <translation>- no receipt message data</translation>
    </message>
    <message>
        <source>- нет данных о кассирах</source>
        <translation>- no cashier data</translation>
    </message>
    <message>
        <source>- нет данных о заводских установках ЭККА</source>
        <translation>- no ECR factory settings data</translation>
    </message>
    <message>
        <source>данные об отделах --&gt; в папку</source>
        <translation>department data --&gt; to folder</translation>
    </message>
    <message>
        <source>данные о товарах --&gt; в папку</source>
        <translation>goods data --&gt; to folder</translation>
    </message>
    <message>
        <source>данные о сообщениях --&gt; в папку</source>
        <translation>message data --&gt; to folder</translation>
    </message>
    <message>
        <source>данные о кассирах --&gt; в папку</source>
        <translation>cashier data --&gt; to folder</translation>
    </message>
    <message>
        <source>данные о заводских установках --&gt; в папку</source>
        <translation>factory settings data --&gt; to folder</translation>
    </message>
    <message>
        <source>данные о параметрах ЭККА --&gt; в папку</source>
        <translation>ECR parameter data --&gt; to folder</translation>
    </message>
    <message>
        <source>Не удается записать данные об отделах</source>
        <translation>Cannot write the department data</translation>
    </message>
    <message>
        <source>Не удается записать данные о товарах</source>
        <translation>Cannot write the goods data</translation>
    </message>
    <message>
        <source>Не удается записать данные о сообщениях на чеке</source>
        <translation>Cannot write the receipt message data</translation>
    </message>
    <message>
        <source>Не удается записать информацию о кассирах</source>
        <translation>Cannot write the cashier information</translation>
    </message>
    <message>
        <source>Не удается записать информацию о заводских установках</source>
        <translation>Cannot write the factory settings information</translation>
    </message>
    <message>
        <source>Не удается записать данные о параметрах ЭККА</source>
        <translation>Cannot write the ECR parameter data</translation>
    </message>
    <message>
        <source>в папку </source>
        <translation>to folder </translation>
    </message>
    <message>
        <source>OEM-данные успешно записаны в папку</source>
        <translation>OEM data successfully saved to folder</translation>
    </message>
    <message>
        <source>данные успешно записаны в папку</source>
        <translation>data successfully saved to folder</translation>
    </message>
    <message>
        <source>Не выбрана папка с исходными данными<byte value="xd"/><byte value="xd"/>Выберите папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation>No source data folder is selected<byte value="xd"/><byte value="xd"/>To select the folder:   double-click the &lt;folder path&gt; field</translation>
    </message>
    <message>
        <source>Папка с исходными данными - не существует<byte value="xd"/><byte value="xd"/>Выберите папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation>The source data folder does not exist<byte value="xd"/><byte value="xd"/>To select the folder:   double-click the &lt;folder path&gt; field</translation>
    </message>
    <message>
        <source>В папке с исходными данными нет файлов:</source>
        <translation>Files missing from the source data folder:</translation>
    </message>
    <message>
        <source>C_goods.dbf  - данные о товарах</source>
        <translation>C_goods.dbf  - goods data</translation>
    </message>
    <message>
        <source>C_dept.dbf   - данные об отделах</source>
        <translation>C_dept.dbf   - department data</translation>
    </message>
    <message>
        <source>C_param.dbf   -  общие параметры ЭККА</source>
        <translation>C_param.dbf   -  general ECR parameters</translation>
    </message>
    <message>
        <source>C_mesg.dbf    - сообщения ЭККА</source>
        <translation>C_mesg.dbf    - ECR messages</translation>
    </message>
    <message>
        <source>C_cashiers.dbf    - информация о кассирах</source>
        <translation>C_cashiers.dbf    - cashier information</translation>
    </message>
    <message>
        <source>C_MfrPar.dbf    - заводские установки ЭККА</source>
        <translation>C_MfrPar.dbf    - ECR factory settings</translation>
    </message>
    <message>
        <source>C_param.dbf   - общие параметры ЭККА</source>
        <translation>C_param.dbf   - general ECR parameters</translation>
    </message>
    <message>
        <source>C_cashiers.dbf    - кассиры ЭККА</source>
        <translation>C_cashiers.dbf    - ECR cashiers</translation>
    </message>
    <message>
        <source>считываются данные из папки</source>
        <translation>reading data from folder</translation>
    </message>
    <message>
        <source>из папки считываются товары</source>
        <translation>reading goods from folder</translation>
    </message>
    <message>
        <source>из папки считываются отделы</source>
        <translation>reading departments from folder</translation>
    </message>
    <message>
        <source>из папки считываются параметры</source>
        <translation>reading parameters from folder</translation>
    </message>
    <message>
        <source>из папки считываются сообщения</source>
        <translation>reading messages from folder</translation>
    </message>
    <message>
        <source>из папки считываются кассиры</source>
        <translation>reading cashiers from folder</translation>
    </message>
    <message>
        <source>из папки считываются заводские установки</source>
        <translation>reading factory settings from folder</translation>
    </message>
    <message>
        <source>Не удалось прочитать исходные данные:</source>
        <translation>Could not read the source data:</translation>
    </message>
    <message>
        <source>данные успешно считаны из папки</source>
        <translation>data successfully read from folder</translation>
    </message>
    <message>
        <source>Max-допустимое к-во: </source>
        <translation>Max allowed qty: </translation>
    </message>
    <message>
        <source>Не удается поместить файл %1 в папку %2</source>
        <translation>Cannot place file %1 in folder %2</translation>
    </message>
    <message>
        <source>В папку сейчас сохраняет данные другая программа:<byte value="xd"/></source>
        <translation>Another program is now saving data to the folder:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Данные в папке не изменены.</source>
        <translation>The data in the folder was not changed.</translation>
    </message>
    <message>
        <source>Поле &quot;%1&quot; содержит не число: &quot;%2&quot;<byte value="xd"/><byte value="xd"/>Данные не сохранены.</source>
        <translation>Field &quot;%1&quot; does not contain a number: &quot;%2&quot;<byte value="xd"/><byte value="xd"/>The data was not saved.</translation>
    </message>
</context>
<context>
    <name>DataTables</name>
    <message>
        <source>Невозможно установить полный доступ к рабочей папке:</source>
        <translation>Cannot get full access to the working folder:</translation>
    </message>
    <message>
        <source>Повторите инсталляцию данной программы</source>
        <translation>Reinstall this program</translation>
    </message>
    <message>
        <source>и установите доступ на запись для папки инсталляции</source>
        <translation>and grant write access to the installation folder</translation>
    </message>
    <message>
        <source>Отсутствует доступ на запись для DBF-файла:</source>
        <translation>No write access to the DBF file:</translation>
    </message>
    <message>
        <source>Goods.dbf   - данные о товарах</source>
        <translation>Goods.dbf   - goods data</translation>
    </message>
    <message>
        <source>Goods_control.dbf   - данные о товарах</source>
        <translation>Goods_control.dbf   - goods data</translation>
    </message>
    <message>
        <source>Dept.dbf   - данные об отделах</source>
        <translation>Dept.dbf   - department data</translation>
    </message>
    <message>
        <source>Dept_control.dbf   - данные об отделах</source>
        <translation>Dept_control.dbf   - department data</translation>
    </message>
    <message>
        <source>Mesg.dbf   - сообщения на чеке</source>
        <translation>Mesg.dbf   - receipt messages</translation>
    </message>
    <message>
        <source>Mesg_control.dbf   - сообщения на чеке</source>
        <translation>Mesg_control.dbf   - receipt messages</translation>
    </message>
    <message>
        <source>Param923.dbf   - параметры ЭККА</source>
        <translation>Param923.dbf   - ECR parameters</translation>
    </message>
    <message>
        <source>Param923_control.dbf   - параметры ЭККА</source>
        <translation>Param923_control.dbf   - ECR parameters</translation>
    </message>
    <message>
        <source>cashiers.dbf   - информация о кассирах</source>
        <translation>cashiers.dbf   - cashier information</translation>
    </message>
    <message>
        <source>cashiers_control.dbf   - информация о кассирах</source>
        <translation>cashiers_control.dbf   - cashier information</translation>
    </message>
    <message>
        <source>MFR_param.dbf   - параметры ЭККА</source>
        <translation>MFR_param.dbf   - ECR parameters</translation>
    </message>
    <message>
        <source>MFR_param_control.dbf   - параметры ЭККА</source>
        <translation>MFR_param_control.dbf   - ECR parameters</translation>
    </message>
    <message>
        <source>(данные из ЭККА)</source>
        <translation>(ECR data)</translation>
    </message>
    <message>
        <source>(данные из папки)</source>
        <translation>(folder data)</translation>
    </message>
    <message>
        <source>(новые данные)</source>
        <translation>(new data)</translation>
    </message>
    <message>
        <source>Допустимое значение артикула: 1 - </source>
        <translation>Allowed article value: 1 - </translation>
    </message>
    <message>
        <source>Допустимое значение: 1 - </source>
        <translation>Allowed value: 1 - </translation>
    </message>
    <message>
        <source>Допустимое значение цены:   0 - 9999999.99</source>
        <translation>Allowed price value:   0 - 9999999.99</translation>
    </message>
    <message>
        <source>Поле %1 таблицы %2 имеет тип &quot;%3&quot;, не подходящий для этой таблицы.</source>
        <translation>Field %1 of table %2 has type &quot;%3&quot;, which does not fit this table.</translation>
    </message>
    <message>
        <source>Для таблицы %1 не задан файл.</source>
        <translation>No file is set for table %1.</translation>
    </message>
    <message>
        <source>Ошибка в файле таблицы %1:</source>
        <translation>Error in table file %1:</translation>
    </message>
    <message>
        <source>Таблица %1 не открыта.</source>
        <translation>Table %1 is not open.</translation>
    </message>
    <message>
        <source>Таблицу %1 можно очистить только при монопольном доступе.</source>
        <translation>Table %1 can be cleared only with exclusive access.</translation>
    </message>
    <message>
        <source>В таблице %1 нет записей.</source>
        <translation>Table %1 has no records.</translation>
    </message>
    <message>
        <source>В таблице %1 нет записи №%2.</source>
        <translation>Table %1 has no record #%2.</translation>
    </message>
    <message>
        <source>Запись таблицы %1 редактируется: сначала сохраните или отмените ее.</source>
        <translation>A record of table %1 is being edited: save or cancel it first.</translation>
    </message>
    <message>
        <source>В таблице %1 нет поля %2.</source>
        <translation>Table %1 has no field %2.</translation>
    </message>
    <message>
        <source>В таблице %1 нет текстового поля %2.</source>
        <translation>Table %1 has no text field %2.</translation>
    </message>
    <message>
        <source>Значение поля %1 длиннее %2 символов.</source>
        <translation>The value of field %1 is longer than %2 characters.</translation>
    </message>
    <message>
        <source>Таблица %1 не в режиме редактирования.</source>
        <translation>Table %1 is not in edit mode.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; - недопустимое значение для поля %2.</source>
        <translation>&quot;%1&quot; is not a valid value for field %2.</translation>
    </message>
    <message>
        <source>Недопустимое значение для поля %1.</source>
        <translation>Invalid value for field %1.</translation>
    </message>
    <message>
        <source>Значение %1 не помещается в поле %2.</source>
        <translation>Value %1 does not fit in field %2.</translation>
    </message>
    <message>
        <source>Значение не помещается в поле %1.</source>
        <translation>The value does not fit in field %1.</translation>
    </message>
    <message>
        <source>Длину поля %1 можно менять только у закрытой таблицы.</source>
        <translation>The length of field %1 can be changed only while the table is closed.</translation>
    </message>
    <message>
        <source>Недопустимая длина %1 для поля %2.</source>
        <translation>Invalid length %1 for field %2.</translation>
    </message>
    <message>
        <source>Ограничение поля %1 можно менять только у закрытой таблицы.</source>
        <translation>The constraint of field %1 can be changed only while the table is closed.</translation>
    </message>
</context>
<context>
    <name>DbaseFiles</name>
    <message>
        <source>Файл слишком короткий для таблицы dBase (%1 байт).</source>
        <translation>The file is too short for a dBase table (%1 bytes).</translation>
    </message>
    <message>
        <source>Файл не является таблицей dBase III (байт версии 0x%1).</source>
        <translation>The file is not a dBase III table (version byte 0x%1).</translation>
    </message>
    <message>
        <source>Длина заголовка таблицы (%1) не соответствует файлу (%2 байт).</source>
        <translation>The table header length (%1) does not match the file (%2 bytes).</translation>
    </message>
    <message>
        <source>Описание полей выходит за пределы заголовка таблицы.</source>
        <translation>The field descriptions go beyond the table header.</translation>
    </message>
    <message>
        <source>Поле №%1 таблицы не имеет имени.</source>
        <translation>Table field #%1 has no name.</translation>
    </message>
    <message>
        <source>Поле %1 имеет неизвестный тип &quot;%2&quot;.</source>
        <translation>Field %1 has an unknown type &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Поле %1 имеет нулевую длину.</source>
        <translation>Field %1 has zero length.</translation>
    </message>
    <message>
        <source>Поле %1: число знаков после запятой не меньше длины поля.</source>
        <translation>Field %1: the number of decimal places is not less than the field length.</translation>
    </message>
    <message>
        <source>Поле %1 описано дважды.</source>
        <translation>Field %1 is described twice.</translation>
    </message>
    <message>
        <source>Таблица не содержит ни одного поля.</source>
        <translation>The table has no fields.</translation>
    </message>
    <message>
        <source>Длина записи в заголовке (%1) не равна сумме длин полей (%2).</source>
        <translation>The record length in the header (%1) does not equal the sum of the field lengths (%2).</translation>
    </message>
    <message>
        <source>В заголовке указано %1 записей, а в файле их не более %2.</source>
        <translation>The header states %1 records, but the file holds no more than %2.</translation>
    </message>
    <message>
        <source>Запись %1 имеет неверный признак удаления.</source>
        <translation>Record %1 has an invalid deletion flag.</translation>
    </message>
    <message>
        <source>Внутренняя ошибка: длина записи не совпадает с заголовком.</source>
        <translation>Internal error: the record length does not match the header.</translation>
    </message>
    <message>
        <source>Ошибка записи таблицы: %1</source>
        <translation>Table write error: %1</translation>
    </message>
</context>
<context>
    <name>DepartmentsExchange</name>
    <message>
        <source>из ЭККА считываются отделы</source>
        <translation>reading departments from the ECR</translation>
    </message>
    <message>
        <source>   Отображаемые данные об отделах<byte value="xd"/>будут перекрыты считываемыми данными!<byte value="xd"/><byte value="xd"/>             Продолжить?</source>
        <translation>   The department data on screen<byte value="xd"/>will be replaced by the data read!<byte value="xd"/><byte value="xd"/>             Continue?</translation>
    </message>
    <message>
        <source>Данные об отделах успешно считаны из ЭККА</source>
        <translation>Department data read from the ECR successfully</translation>
    </message>
    <message>
        <source>Данные об отделах считаны из ЭККА с ошибками</source>
        <translation>Department data read from the ECR with errors</translation>
    </message>
    <message>
        <source>в ЭККА записываются отделы</source>
        <translation>writing departments to the ECR</translation>
    </message>
    <message>
        <source>в ЭККА записывается отдел </source>
        <translation>writing to the ECR: department </translation>
    </message>
    <message>
        <source>Данные об отделах успешно записаны в ЭККА</source>
        <translation>Department data written to the ECR successfully</translation>
    </message>
    <message>
        <source>№ отд. = </source>
        <translation>Dept no. = </translation>
    </message>
    <message>
        <source>Ошибка записи &quot;№ отд.&quot;</source>
        <translation>Error writing &quot;Dept no.&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Наименование отдела&quot;</source>
        <translation>Error writing &quot;Department name&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Цена&quot;</source>
        <translation>Error writing &quot;Price&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;1-я продажа&quot;</source>
        <translation>Error writing &quot;Single sale&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Налоговая группа&quot;</source>
        <translation>Error writing &quot;Tax group&quot;</translation>
    </message>
    <message>
        <source>Запись отделов в ЭККА - прекращена</source>
        <translation>Writing departments to the ECR - stopped</translation>
    </message>
</context>
<context>
    <name>DepartmentsGrid</name>
    <message>
        <source>        Изменения возможны после выдачи отчетов: 501,502,503</source>
        <translation>        Changes are possible after reports: 501,502,503</translation>
    </message>
    <message>
        <source>Возможные значения налоговой группы:  </source>
        <translation>Allowed tax group values:  </translation>
    </message>
    <message>
        <source>№ отд</source>
        <translation>Dpt</translation>
    </message>
    <message>
        <source>Наименование отдела</source>
        <translation>Department name</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>  1  пр</source>
        <translation>  1-s</translation>
    </message>
    <message>
        <source>Нлг грп</source>
        <translation>Tax grp</translation>
    </message>
    <message>
        <source>Продано на сумму</source>
        <translation>Amount sold</translation>
    </message>
    <message>
        <source>Выплачено на сумму</source>
        <translation>Amount paid out</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Прежде чем считать из ЭККА данные</source>
        <translation>Before reading data from the ECR</translation>
    </message>
    <message>
        <source>Прежде чем записать в ЭККА данные</source>
        <translation>Before writing data to the ECR</translation>
    </message>
    <message>
        <source>установите с ЭККА связь</source>
        <translation>set up the link with the ECR</translation>
    </message>
</context>
<context>
    <name>FactorySettings</name>
    <message>
        <source>Электронный журнал</source>
        <translation>Electronic journal</translation>
    </message>
    <message>
        <source>Печать копии чека</source>
        <translation>Receipt copies</translation>
    </message>
    <message>
        <source>Программируемая запятая в цене (810)</source>
        <translation>Programmable price decimals (810)</translation>
    </message>
    <message>
        <source>Программируемый список форм оплаты (620)</source>
        <translation>Programmable list of payment types (620)</translation>
    </message>
    <message>
        <source>Программируемый список форм налога (608)</source>
        <translation>Programmable list of tax types (608)</translation>
    </message>
    <message>
        <source>Поддержка выплат</source>
        <translation>Payout support</translation>
    </message>
    <message>
        <source>Поддержка строк-комментария</source>
        <translation>Comment line support</translation>
    </message>
    <message>
        <source>Поддержка продаж по отделу</source>
        <translation>Department sales support</translation>
    </message>
    <message>
        <source>Кодовая таблица</source>
        <translation>Code page</translation>
    </message>
    <message>
        <source>Тип клавиатуры</source>
        <translation>Keyboard type</translation>
    </message>
    <message>
        <source>Длина номера ЭККА</source>
        <translation>ECR number length</translation>
    </message>
    <message>
        <source>Длина строки принтера</source>
        <translation>Printer line length</translation>
    </message>
    <message>
        <source>Длина строки начального сообщения</source>
        <translation>Header message line length</translation>
    </message>
    <message>
        <source>Длина регистрационной строки</source>
        <translation>Registration line length</translation>
    </message>
    <message>
        <source>Длина строки конечного сообщения</source>
        <translation>Footer message line length</translation>
    </message>
    <message>
        <source>Длина названия отдела</source>
        <translation>Dept name length</translation>
    </message>
    <message>
        <source>Длина названия товара</source>
        <translation>Article name length</translation>
    </message>
    <message>
        <source>Длина названия товара из ПК</source>
        <translation>PC article name length</translation>
    </message>
    <message>
        <source>Длина имени кассира</source>
        <translation>Cashier name length</translation>
    </message>
    <message>
        <source>Количество строк начального сообщения</source>
        <translation>Number of header message lines</translation>
    </message>
    <message>
        <source>Количество регистрационных строк</source>
        <translation>Number of registration lines</translation>
    </message>
    <message>
        <source>Количество конечных сообщений</source>
        <translation>Number of footer messages</translation>
    </message>
    <message>
        <source>Количество строк в конечном сообщении</source>
        <translation>Number of lines in footer message</translation>
    </message>
    <message>
        <source>Количество десятичных разрядов в цене</source>
        <translation>Number of decimal places in price</translation>
    </message>
    <message>
        <source>Кол-во десятичных разрядов в количестве</source>
        <translation>Number of decimal places in quantity</translation>
    </message>
    <message>
        <source>Количество форм налогообложения</source>
        <translation>Number of tax types</translation>
    </message>
    <message>
        <source>Количество налоговых групп</source>
        <translation>Number of tax groups</translation>
    </message>
    <message>
        <source>Количество форм оплаты</source>
        <translation>No. of payment types</translation>
    </message>
    <message>
        <source>Количество отделов</source>
        <translation>No. of departments</translation>
    </message>
    <message>
        <source>Количество товаров</source>
        <translation>Number of articles</translation>
    </message>
    <message>
        <source>Количество кассиров</source>
        <translation>Number of cashiers</translation>
    </message>
    <message>
        <source>Список кодов налоговых групп</source>
        <translation>List of tax group codes</translation>
    </message>
</context>
<context>
    <name>FieldConstraints</name>
    <message>
        <source>Ограничение поля %1 не читается: %2</source>
        <translation>The constraint of field %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>unexpected text at position %1</source>
        <translation>unexpected text at position %1</translation>
    </message>
    <message>
        <source>unknown name %1</source>
        <translation>unknown name %1</translation>
    </message>
    <message>
        <source>a number or the field name expected at position %1</source>
        <translation>a number or the field name expected at position %1</translation>
    </message>
    <message>
        <source>unknown comparison &quot;%1&quot;</source>
        <translation>unknown comparison &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Выгрузить товары в CSV...</source>
        <translation>Export goods to CSV...</translation>
    </message>
    <message>
        <source>Выгрузить отделы в CSV...</source>
        <translation>Export depts to CSV...</translation>
    </message>
    <message>
        <source>Загрузить товары из CSV...</source>
        <translation>Import goods from CSV...</translation>
    </message>
    <message>
        <source>Загрузить отделы из CSV...</source>
        <translation>Import depts from CSV...</translation>
    </message>
    <message>
        <source>Выгрузка в CSV</source>
        <translation>Export to CSV</translation>
    </message>
    <message>
        <source>Загрузка из CSV</source>
        <translation>Import from CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv *.txt);;Все файлы (*)</source>
        <translation>CSV (*.csv *.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message>
        <source>Выбрать</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Диск</source>
        <translation>Disk</translation>
    </message>
    <message>
        <source>Папки на диске</source>
        <translation>Disk folders</translation>
    </message>
    <message>
        <source>Выбранная папка</source>
        <translation>Chosen folder</translation>
    </message>
    <message>
        <source>Выбор папки с исходными данными</source>
        <translation>Choose source data folder</translation>
    </message>
    <message>
        <source>Необходимые данные</source>
        <translation>Required data</translation>
    </message>
    <message>
        <source>для программирования ЭККА</source>
        <translation>for ECR programming</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Товары</source>
        <translation>Goods</translation>
    </message>
    <message>
        <source>Отделы</source>
        <translation>Depts</translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Кассиры</source>
        <translation>Cashiers</translation>
    </message>
    <message>
        <source>Заводские уст-ки</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Файлы в выбранной папке</source>
        <translation>Files in chosen folder</translation>
    </message>
    <message>
        <source>Нет необходимых данных в выбранной папке</source>
        <translation>No required data in the chosen folder</translation>
    </message>
    <message>
        <source>Нельзя выбрать указанную папку<byte value="xd"/><byte value="xd"/>в папке нет необходимых данных для программирования ЭККА</source>
        <translation>Cannot choose this folder<byte value="xd"/><byte value="xd"/>the folder lacks the data needed for ECR programming</translation>
    </message>
    <message>
        <source>Создание или выбор папки для сохранения данных</source>
        <translation>Create or choose a folder to save data</translation>
    </message>
    <message>
        <source>Новая папка</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>можете ввести имя новой папки, указав путь</source>
        <translation>you can type a new folder&apos;s name, with its path</translation>
    </message>
    <message>
        <source>Не удается создать папку</source>
        <translation>Cannot create the folder</translation>
    </message>
</context>
<context>
    <name>GoodsExchange</name>
    <message>
        <source>Считывание данных из ЭККА</source>
        <translation>Reading data from the ECR</translation>
    </message>
    <message>
        <source>Нет данных для записи</source>
        <translation>No data to write</translation>
    </message>
    <message>
        <source>из ЭККА считываются товары</source>
        <translation>reading goods from the ECR</translation>
    </message>
    <message>
        <source>    Отображаемые данные о товарах<byte value="xd"/>будут перекрыты считываемыми данными!<byte value="xd"/><byte value="xd"/>             Продолжить?</source>
        <translation>    The goods data on screen<byte value="xd"/>will be replaced by the data read!<byte value="xd"/><byte value="xd"/>             Continue?</translation>
    </message>
    <message>
        <source>Укажите диапазон артикулов товаров</source>
        <translation>Specify the article range</translation>
    </message>
    <message>
        <source>допустимый диапазон: 1 - </source>
        <translation>allowed range: 1 - </translation>
    </message>
    <message>
        <source>Данные о товарах успешно считаны из ЭККА</source>
        <translation>Goods data read from the ECR successfully</translation>
    </message>
    <message>
        <source>Данные о товарах считаны из ЭККА с ошибками</source>
        <translation>Goods data read from the ECR with errors</translation>
    </message>
    <message>
        <source>Прекратить чтение данных из ЭККА</source>
        <translation>Stop reading data from the ECR</translation>
    </message>
    <message>
        <source>Прекратить запись данных в ЭККА</source>
        <translation>Stop writing data to the ECR</translation>
    </message>
    <message>
        <source>В таблице товаров нет данных по заданному диапазону<byte value="xd"/><byte value="xd"/>Операция записи - отменена</source>
        <translation>The goods table has no data in the given range<byte value="xd"/><byte value="xd"/>Write operation - canceled</translation>
    </message>
    <message>
        <source>в ЭККА записываются товары</source>
        <translation>writing goods to the ECR</translation>
    </message>
    <message>
        <source>Выполняется контроль товаров, записанных в ЭККА.  Ожидайте...</source>
        <translation>Verifying the goods written to the ECR.  Please wait...</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА записи товаров в ЭККА</source>
        <translation>DIAGNOSTICS: goods written to ECR</translation>
    </message>
    <message>
        <source>Заданный диапазон товаров успешно записан в ЭККА</source>
        <translation>The given goods range was written to the ECR successfully</translation>
    </message>
    <message>
        <source>Артикул = </source>
        <translation>Article = </translation>
    </message>
    <message>
        <source>.   В ЭККА нет такого артикула</source>
        <translation>.   No such article in the ECR</translation>
    </message>
    <message>
        <source>Заданное значение = </source>
        <translation>Specified value = </translation>
    </message>
    <message>
        <source>   Значение в ЭККА = </source>
        <translation>   Value in ECR = </translation>
    </message>
    <message>
        <source>Значение в ЭККА   = </source>
        <translation>Value in ECR    = </translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Наименования&quot;</source>
        <translation>Error writing &quot;Name&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Цены&quot;</source>
        <translation>Error writing &quot;Price&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Остатка&quot;</source>
        <translation>Error writing &quot;Stock&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;№ отдела&quot;</source>
        <translation>Error writing &quot;Dept no.&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Штрих-кода&quot; (возможно заданное значение уже присвоено другому товару)</source>
        <translation>Error writing &quot;Bar code&quot; (the value may already be assigned to another article)</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;1-п&quot;</source>
        <translation>Error writing &quot;1-s&quot;</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА чтения товаров из ЭККА</source>
        <translation>DIAGNOSTICS: goods read from ECR</translation>
    </message>
    <message>
        <source>Значение из ЭККА не сохранено в таблице:</source>
        <translation>Value from the ECR not saved in the table:</translation>
    </message>
    <message>
        <source>Отметка контроля не сохранена в таблице:</source>
        <translation>Verification mark not saved in the table:</translation>
    </message>
    <message>
        <source>Остаток не сохранен в таблице, товар в ЭККА не записан:</source>
        <translation>Stock not saved in the table, article not written to the ECR:</translation>
    </message>
    <message>
        <source>Товары диапазона считываются из ЭККА для сравнения.  Ожидайте...</source>
        <translation>Reading the range&apos;s goods from the ECR for comparison.  Please wait...</translation>
    </message>
    <message>
        <source>Товары заданного диапазона в ЭККА не отличаются от таблицы:<byte value="xd"/>ничего не записано</source>
        <translation>Goods of the given range in the ECR do not differ from the table:<byte value="xd"/>nothing written</translation>
    </message>
    <message>
        <source>Отличаются от ЭККА и записываются товаров: </source>
        <translation>Goods that differ from the ECR, being written: </translation>
    </message>
    <message>
        <source>Отделы в ЭККА не отличаются от таблицы:<byte value="xd"/>ничего не записано</source>
        <translation>Departments in the ECR do not differ from the table:<byte value="xd"/>nothing written</translation>
    </message>
</context>
<context>
    <name>GoodsGrid</name>
    <message>
        <source>Арт</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Отд</source>
        <translation>Dpt</translation>
    </message>
    <message>
        <source>Штрих-код</source>
        <translation>Bar code</translation>
    </message>
    <message>
        <source>1-п</source>
        <translation>1-s</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>На сумму</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Op.</translation>
    </message>
    <message>
        <source>Ош.</source>
        <translation>Err</translation>
    </message>
    <message>
        <source>Артикул</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Цена товара (если 0 - &quot;свободная цена&quot;)</source>
        <translation>Article price (if 0 - &quot;open price&quot;)</translation>
    </message>
    <message>
        <source>ОСТАТОК (если 0 - контроль остатка при продажах не выполняется; если больше 0 - контроль будет выполняться)</source>
        <translation>STOCK (if 0 - stock is not checked on sales; if greater than 0 - stock will be checked)</translation>
    </message>
    <message>
        <source>Номер отдела</source>
        <translation>Department number</translation>
    </message>
    <message>
        <source>&lt;Штрих-код&gt; или &lt;Код&gt; товара  </source>
        <translation>Article &lt;bar code&gt; or &lt;code&gt;  </translation>
    </message>
    <message>
        <source>Признак одиночной продажи  (+ одиночная; пробел - нет)</source>
        <translation>Single sale flag  (+ single; space - no)</translation>
    </message>
    <message>
        <source>ТИП ОПЕРАЦИИ:   Продажа или Выплата</source>
        <translation>OPERATION TYPE:   Sale or Payout</translation>
    </message>
    <message>
        <source>Продано количество</source>
        <translation>Quantity sold</translation>
    </message>
    <message>
        <source>Количество выплат</source>
        <translation>Number of payouts</translation>
    </message>
    <message>
        <source>Продано на сумму</source>
        <translation>Amount sold</translation>
    </message>
    <message>
        <source>Выплачено на сумму</source>
        <translation>Amount paid out</translation>
    </message>
</context>
<context>
    <name>GoodsSearch</name>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Введите</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>с</source>
        <translation>from</translation>
    </message>
    <message>
        <source>по</source>
        <translation>to</translation>
    </message>
    <message>
        <source>ESC       -    отменить поиск</source>
        <translation>ESC       -    cancel search</translation>
    </message>
    <message>
        <source>Enter     -    выполнить поиск</source>
        <translation>Enter     -    run search</translation>
    </message>
    <message>
        <source>ENTER  -  выполнить поиск</source>
        <translation>ENTER  -  run search</translation>
    </message>
    <message>
        <source>ENTER - продолжить поиск</source>
        <translation>ENTER - continue search</translation>
    </message>
    <message>
        <source>Поиск по артикулу</source>
        <translation>Article search</translation>
    </message>
    <message>
        <source>Введите артикул</source>
        <translation>Enter article</translation>
    </message>
    <message>
        <source>Введен неверный артикул</source>
        <translation>Invalid article entered</translation>
    </message>
    <message>
        <source>артикул не найден</source>
        <translation>article not found</translation>
    </message>
    <message>
        <source>Поиск по наименованию</source>
        <translation>Name search</translation>
    </message>
    <message>
        <source>Фрагмент наименования</source>
        <translation>Part of name</translation>
    </message>
    <message>
        <source>Длина наименования больше допустимой</source>
        <translation>Name is longer than allowed</translation>
    </message>
    <message>
        <source>наименование не найдено</source>
        <translation>name not found</translation>
    </message>
    <message>
        <source>больше нет товаров с заданным наименованием</source>
        <translation>no more goods with this name</translation>
    </message>
    <message>
        <source>Поиск по цене</source>
        <translation>Price search</translation>
    </message>
    <message>
        <source>Введите диапазон цены</source>
        <translation>Enter price range</translation>
    </message>
    <message>
        <source>Неверный формат начальной цены</source>
        <translation>Invalid start price format</translation>
    </message>
    <message>
        <source>Неверный формат конечной цены</source>
        <translation>Invalid end price format</translation>
    </message>
    <message>
        <source>Начальная цена больше конечной?</source>
        <translation>Start price greater than end?</translation>
    </message>
    <message>
        <source>нет товаров с заданной ценой</source>
        <translation>no goods with this price</translation>
    </message>
    <message>
        <source>больше нет товаров с заданной ценой</source>
        <translation>no more goods with this price</translation>
    </message>
    <message>
        <source>Поиск по остатку</source>
        <translation>Stock search</translation>
    </message>
    <message>
        <source>Введите диапазон остатков</source>
        <translation>Enter stock range</translation>
    </message>
    <message>
        <source>Неверный формат начала диапазона</source>
        <translation>Invalid range start format</translation>
    </message>
    <message>
        <source>Неверный формат конца диапазона</source>
        <translation>Invalid range end format</translation>
    </message>
    <message>
        <source>Начало диапазона больше окончания?</source>
        <translation>Range start greater than end?</translation>
    </message>
    <message>
        <source>нет товаров с заданным остатком</source>
        <translation>no goods with this stock</translation>
    </message>
    <message>
        <source>больше нет товаров с заданным остатком</source>
        <translation>no more goods with this stock</translation>
    </message>
    <message>
        <source>Поиск по отделу</source>
        <translation>Dept search</translation>
    </message>
    <message>
        <source>Введите № отдела</source>
        <translation>Enter dept no.</translation>
    </message>
    <message>
        <source>Введен неверный № отдела</source>
        <translation>Invalid dept no. entered</translation>
    </message>
    <message>
        <source>нет товаров с заданным отделом</source>
        <translation>no goods in this department</translation>
    </message>
    <message>
        <source>нет больше товаров с заданным отделом</source>
        <translation>no more goods in this department</translation>
    </message>
    <message>
        <source>Поиск по штрих-коду</source>
        <translation>Bar code search</translation>
    </message>
    <message>
        <source>Введите фрагмент штрих-кода</source>
        <translation>Enter part of bar code</translation>
    </message>
    <message>
        <source>Введен неверный штрих-код</source>
        <translation>Invalid bar code entered</translation>
    </message>
    <message>
        <source>Нет товаров с заданным шрифт-кодом</source>
        <translation>No goods with this bar code</translation>
    </message>
    <message>
        <source>больше нет товаров с заданным шрифт-кодом</source>
        <translation>no more goods with this bar code</translation>
    </message>
    <message>
        <source>Поиск одиночных продаж</source>
        <translation>Single sale search</translation>
    </message>
    <message>
        <source>Введите &quot;+&quot; для одиночных</source>
        <translation>Enter &quot;+&quot; for single sale</translation>
    </message>
    <message>
        <source>нет товаров с заданным значением</source>
        <translation>no goods with this value</translation>
    </message>
    <message>
        <source>больше нет товаров с заданным значением</source>
        <translation>no more goods with this value</translation>
    </message>
</context>
<context>
    <name>GoodsWrite</name>
    <message>
        <source>только изменённые</source>
        <translation>changed only</translation>
    </message>
    <message>
        <source>Сначала считать диапазон из ЭККА и записать только товары, которые в ЭККА отличаются</source>
        <translation>First read the range from the ECR, then write only the goods that differ in the ECR</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>Удаление записи</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Удалить товар с артикулом %1?</source>
        <translation>Delete article %1?</translation>
    </message>
    <message>
        <source>Удалить отдел %1?</source>
        <translation>Delete department %1?</translation>
    </message>
    <message>
        <source>Таблица заполняется…</source>
        <translation>Filling the table…</translation>
    </message>
    <message>
        <source>Таблица обновляется…</source>
        <translation>Updating the table…</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>русский</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Неизвестный язык &quot;%1&quot; (%2): допустимы ru, uk и en.<byte value="xd"/>Язык программы: %3.</source>
        <translation>Unknown language &quot;%1&quot; (%2): ru, uk and en are allowed.<byte value="xd"/>The program speaks %3.</translation>
    </message>
</context>
<context>
    <name>LineTrace</name>
    <message>
        <source>Протокол обмена с ЭККА не ведется: файл &quot;%1&quot;<byte value="xd"/>не удалось открыть для записи (%2).<byte value="xd"/>Работа продолжается без протокола.</source>
        <translation>The ECR exchange log is not being written: file &quot;%1&quot;<byte value="xd"/>could not be opened for writing (%2).<byte value="xd"/>The program continues without a log.</translation>
    </message>
</context>
<context>
    <name>LinkGroup</name>
    <message>
        <source>Связь с ЭККА</source>
        <translation>ECR link</translation>
    </message>
    <message>
        <source>Установить соединение</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Com-порт</source>
        <translation>COM port</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation>no link</translation>
    </message>
    <message>
        <source>Подключите ЭККА к Com-порту ПК, включите его и нажмите &quot;Установить соединение&quot;</source>
        <translation>Connect the ECR to a COM port of the PC, switch it on and press &quot;Connect&quot;</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>№ ЭККА</source>
        <translation>ECR #</translation>
    </message>
    <message>
        <source>ЭККА №</source>
        <translation>ECR #</translation>
    </message>
    <message>
        <source>по состоянию на</source>
        <translation>as of</translation>
    </message>
    <message>
        <source>стр.</source>
        <translation>page</translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation>GOODS and SERVICES</translation>
    </message>
    <message>
        <source>Арт.</source>
        <translation>Art.</translation>
    </message>
    <message>
        <source>Товары/Услуги</source>
        <translation>Goods/Services</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Отд</source>
        <translation>Dept</translation>
    </message>
    <message>
        <source>Код товара</source>
        <translation>Article code</translation>
    </message>
    <message>
        <source>  1 прд</source>
        <translation>  1-s</translation>
    </message>
    <message>
        <source>Продано</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Выплачено</source>
        <translation>Paid out</translation>
    </message>
    <message>
        <source>    к-во</source>
        <translation>    qty</translation>
    </message>
    <message>
        <source>на сумму</source>
        <translation>amount</translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation>DEPARTMENTS</translation>
    </message>
    <message>
        <source>    Код    отдела</source>
        <translation>    Dept    code</translation>
    </message>
    <message>
        <source>Название отдела</source>
        <translation>Department name</translation>
    </message>
    <message>
        <source> 1 про-  дажа</source>
        <translation> Single  sale</translation>
    </message>
    <message>
        <source>   НДС группа</source>
        <translation>   VAT group</translation>
    </message>
    <message>
        <source>     Продано         на сумму</source>
        <translation>     Amount         sold</translation>
    </message>
    <message>
        <source> Выплачено    на сумму</source>
        <translation> Amount    paid out</translation>
    </message>
    <message>
        <source>Сообщения на чеке</source>
        <translation>Receipt messages</translation>
    </message>
    <message>
        <source>Тип сообщения</source>
        <translation>Message type</translation>
    </message>
    <message>
        <source>   № сообщ</source>
        <translation>   Msg no.</translation>
    </message>
    <message>
        <source>   № строки</source>
        <translation>   Line no.</translation>
    </message>
    <message>
        <source>Текст строки</source>
        <translation>Line text</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2h</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Информация о кассирах</source>
        <translation>Cashier information</translation>
    </message>
    <message>
        <source>Max-допустимое к-во кассиров</source>
        <translation>Max allowed no. of cashiers</translation>
    </message>
    <message>
        <source>Разрешено к-во кассиров</source>
        <translation>Allowed no. of cashiers</translation>
    </message>
    <message>
        <source>№ кассира</source>
        <translation>Cashier #</translation>
    </message>
    <message>
        <source>Имя кассира</source>
        <translation>Cashier name</translation>
    </message>
    <message>
        <source>Пароль кассира</source>
        <translation>Cashier password</translation>
    </message>
    <message>
        <source>Заводские установки</source>
        <translation>Factory settings</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>On-режим</source>
        <translation>On mode</translation>
    </message>
    <message>
        <source>Общие параметры ЭККА</source>
        <translation>General ECR parameters</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Заводской номер ЭККА</source>
        <translation>ECR serial number</translation>
    </message>
    <message>
        <source>Состояние ЭККА</source>
        <translation>ECR status</translation>
    </message>
    <message>
        <source>фискализирован</source>
        <translation>fiscalized</translation>
    </message>
    <message>
        <source>не фискализирован</source>
        <translation>not fiscalized</translation>
    </message>
    <message>
        <source>Код доступа к командам ЭККА</source>
        <translation>ECR command access code</translation>
    </message>
    <message>
        <source>Скорость работы с Com-портом</source>
        <translation>COM port speed</translation>
    </message>
    <message>
        <source>Копия печати на ПК</source>
        <translation>Print copy to PC</translation>
    </message>
    <message>
        <source>Копия печати передается на ПК</source>
        <translation>Print copy is sent to the PC</translation>
    </message>
    <message>
        <source>Копия печати не передается на ПК</source>
        <translation>Print copy is not sent to the PC</translation>
    </message>
    <message>
        <source>Принтер ЭККА</source>
        <translation>ECR printer</translation>
    </message>
    <message>
        <source>Принтер ЭККА отключен</source>
        <translation>ECR printer is off</translation>
    </message>
    <message>
        <source>Принтер ЭККА включен</source>
        <translation>ECR printer is on</translation>
    </message>
    <message>
        <source>Энергоэкономия</source>
        <translation>Power saving</translation>
    </message>
    <message>
        <source>ЭККА выключается через 1 мин простоя</source>
        <translation>ECR switches off after 1 min idle</translation>
    </message>
    <message>
        <source>ЭККА не выключается через 1 мин простоя</source>
        <translation>ECR does not switch off after 1 min idle</translation>
    </message>
    <message>
        <source>Межчековый интервал</source>
        <translation>Interval between receipts</translation>
    </message>
    <message>
        <source>Минимальный межчековый интервал</source>
        <translation>Minimum interval between receipts</translation>
    </message>
    <message>
        <source>Обычный межчековый интервал</source>
        <translation>Normal interval between receipts</translation>
    </message>
    <message>
        <source>Регистрация в эл-журнале сообщений /Х-отчетов</source>
        <translation>Recording of messages / X reports in the electronic journal</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>No</translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation>TAXES</translation>
    </message>
    <message>
        <source>Вид налога  -</source>
        <translation>Tax type  -</translation>
    </message>
    <message>
        <source>НДС вложенный</source>
        <translation>VAT included</translation>
    </message>
    <message>
        <source>НДС наложенный</source>
        <translation>VAT added</translation>
    </message>
    <message>
        <source>НДС влож+сборы</source>
        <translation>VAT incl+levies</translation>
    </message>
    <message>
        <source>Налоговая ставка</source>
        <translation>Tax rate</translation>
    </message>
    <message>
        <source>Значение (%)</source>
        <translation>Value (%)</translation>
    </message>
    <message>
        <source>НАЦЕНКИ / СКИДКИ</source>
        <translation>MARKUPS / DISCOUNTS</translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation>Markups</translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source> - запрещены</source>
        <translation> - forbidden</translation>
    </message>
    <message>
        <source> - разрешены</source>
        <translation> - allowed</translation>
    </message>
    <message>
        <source>Ставка = </source>
        <translation>Rate = </translation>
    </message>
    <message>
        <source>Нет данных для печати</source>
        <translation>No data to print</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Could not write file %1: %2</translation>
    </message>
</context>
<context>
    <name>ListsPanel</name>
    <message>
        <source>Сообщения на чеке</source>
        <translation>Receipt messages</translation>
    </message>
    <message>
        <source>ИНФОРМАЦИЯ о КАССИРАХ</source>
        <translation>CASHIER INFORMATION</translation>
    </message>
    <message>
        <source>ЗАВОДСКИЕ УСТАНОВКИ</source>
        <translation>FACTORY SETTINGS</translation>
    </message>
    <message>
        <source>№сб</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Текст сообщения</source>
        <translation>Message text</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2h</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>№ кассира</source>
        <translation>Cashier #</translation>
    </message>
    <message>
        <source>Имя кассира</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>   Пароль</source>
        <translation>   Passwd</translation>
    </message>
    <message>
        <source>Наименование параметра</source>
        <translation>Parameter name</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Введено неверное значенние !</source>
        <translation>Invalid value entered!</translation>
    </message>
    <message>
        <source>Введенное значенние больше допустимого!</source>
        <translation>The value entered exceeds the maximum!</translation>
    </message>
    <message>
        <source>Текст начального сообщения на чеке.</source>
        <translation>Receipt header message text.</translation>
    </message>
    <message>
        <source>Строка № </source>
        <translation>Line no. </translation>
    </message>
    <message>
        <source>.    Запись изменений в ЭККА, будет возможна после выдачи отчета 501</source>
        <translation>.    Changes can be written to the ECR only after Z report 501 is issued</translation>
    </message>
    <message>
        <source>Регистрационный номер ЭККА</source>
        <translation>ECR registration number</translation>
    </message>
    <message>
        <source>Текст конечного сообщения на чеке</source>
        <translation>Receipt footer message text</translation>
    </message>
    <message>
        <source>Сообщение № </source>
        <translation>Message no. </translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source> - КРУПНЫЙ</source>
        <translation> - LARGE</translation>
    </message>
    <message>
        <source> - СРЕДНИЙ</source>
        <translation> - MEDIUM</translation>
    </message>
    <message>
        <source>                     ENTER  -  изменить размер</source>
        <translation>                     ENTER  -  change size</translation>
    </message>
    <message>
        <source>Конечное сообщение</source>
        <translation>Footer message</translation>
    </message>
    <message>
        <source> - АКТИВНО</source>
        <translation> - ACTIVE</translation>
    </message>
    <message>
        <source> - ПАССИВНО</source>
        <translation> - INACTIVE</translation>
    </message>
    <message>
        <source>                     ENTER  -  изменить состояние</source>
        <translation>                     ENTER  -  change state</translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Кассиры</source>
        <translation>Cashiers</translation>
    </message>
    <message>
        <source>ЗавУстановки</source>
        <translation>Factory</translation>
    </message>
    <message>
        <source>СООБЩЕНИЯ на ЧЕКЕ</source>
        <translation>RECEIPT MESSAGES</translation>
    </message>
    <message>
        <source>Установлено к-во кассиров</source>
        <translation>Number of cashiers</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Поиск</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Отчеты</source>
        <translation>Reports</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Errors</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Поиск по значению</source>
        <translation>Search by value</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Программирование ЭККА  VELT-500.xx / VELT-600.xx    ( версия  2004.4.02 от 16.09.2013)</source>
        <translation>ECR programming  VELT-500.xx / VELT-600.xx    ( version  2004.4.02 of 16.09.2013)</translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation>GOODS &amp; SERVICES</translation>
    </message>
    <message>
        <source>с арт</source>
        <translation>from</translation>
    </message>
    <message>
        <source>по арт</source>
        <translation>to</translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation>DEPTS</translation>
    </message>
    <message>
        <source>Активный раздел</source>
        <translation>Active section</translation>
    </message>
    <message>
        <source>F3   Выбор раздела</source>
        <translation>F3   Pick section</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Drag and drop is possible</source>
        <translation>Drag and drop is possible</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Maximize</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА товаров записанных в ЭККА</source>
        <translation>DIAGNOSTICS of goods written to ECR</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА записи информации об отделах в ЭККА</source>
        <translation>DIAGNOSTICS of departments written to ECR</translation>
    </message>
    <message>
        <source>Диагностика записи параметров и налогов в ЭККА</source>
        <translation>Diagnostics of parameters/taxes written to ECR</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА информации о кассирах и сообщениях</source>
        <translation>DIAGNOSTICS of cashier and message data</translation>
    </message>
    <message>
        <source>Прекратить ожидание</source>
        <translation>Stop waiting</translation>
    </message>
    <message>
        <source>Операция с ЭККА прерывается, окно закроется по её окончании ...</source>
        <translation>The ECR operation is being stopped; the window will close when it ends ...</translation>
    </message>
</context>
<context>
    <name>NetworkAddress</name>
    <message>
        <source>Неверный адрес порта: &quot;%1&quot;<byte value="xd"/>%2</source>
        <translation>Invalid port address: &quot;%1&quot;<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Адрес порта пишется так: rfc2217://УЗЕЛ:ПОРТ или tcp://УЗЕЛ:ПОРТ?speed=СКОРОСТЬ.</source>
        <translation>A port address is written as rfc2217://HOST:PORT or tcp://HOST:PORT?speed=SPEED.</translation>
    </message>
    <message>
        <source>Не указан узел (имя или адрес сервера).</source>
        <translation>No host given (the server&apos;s name or address).</translation>
    </message>
    <message>
        <source>Неверное имя узла: &quot;%1&quot;.</source>
        <translation>Invalid host name: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не указан номер TCP-порта: УЗЕЛ:ПОРТ.</source>
        <translation>No TCP port number given: HOST:PORT.</translation>
    </message>
    <message>
        <source>Неверный номер TCP-порта: &quot;%1&quot; (от 1 до 65535).</source>
        <translation>Invalid TCP port number: &quot;%1&quot; (1 to 65535).</translation>
    </message>
    <message>
        <source>Скорость в адресе указывается только для tcp://: через rfc2217:// она устанавливается на сервере.</source>
        <translation>A speed goes in the address only for tcp://; over rfc2217:// it is set on the server.</translation>
    </message>
    <message>
        <source>Непонятная часть адреса: &quot;%1&quot; (ожидается speed=СКОРОСТЬ).</source>
        <translation>Unrecognized part of the address: &quot;%1&quot; (expected speed=SPEED).</translation>
    </message>
    <message>
        <source>Неверная скорость: &quot;%1&quot; (4800, 9600, 19200 или 38400).</source>
        <translation>Invalid speed: &quot;%1&quot; (4800, 9600, 19200 or 38400).</translation>
    </message>
</context>
<context>
    <name>NetworkServer</name>
    <message>
        <source>Сервер последовательного порта %1: %2</source>
        <translation>Serial port server %1: %2</translation>
    </message>
    <message>
        <source>не удалось подключиться (%1).</source>
        <translation>could not connect (%1).</translation>
    </message>
    <message>
        <source>не удалось подключиться за %1 мс.</source>
        <translation>could not connect within %1 ms.</translation>
    </message>
    <message>
        <source>сервер закрыл соединение.</source>
        <translation>the server closed the connection.</translation>
    </message>
    <message>
        <source>сервер не ответил на установку скорости %1 за %2 мс.</source>
        <translation>the server did not answer the request to set speed %1 within %2 ms.</translation>
    </message>
    <message>
        <source>сервер присылает данные быстрее, чем их может передать последовательная линия (%1 байт за %2 мс).</source>
        <translation>the server sends data faster than the serial line can pass it on (%1 bytes in %2 ms).</translation>
    </message>
    <message>
        <source>линия сервера работает на %1 бит/с, а не на %2 (её скорость указывается в адресе: ?speed=).</source>
        <translation>the server&apos;s line runs at %1 bit/s, not at %2 (its speed is given in the address: ?speed=).</translation>
    </message>
    <message>
        <source>сервер не поддерживает управление линией по RFC 2217 (COM-PORT-OPTION).</source>
        <translation>the server does not support line control by RFC 2217 (COM-PORT-OPTION).</translation>
    </message>
    <message>
        <source>сервер прислал неверную команду Telnet (%1).</source>
        <translation>the server sent an invalid Telnet command (%1).</translation>
    </message>
    <message>
        <source>сервер прислал слишком длинное согласование параметра %1 (больше %2 байт).</source>
        <translation>the server sent an overlong negotiation of option %1 (over %2 bytes).</translation>
    </message>
    <message>
        <source>согласование параметра %1 прервано байтом %2.</source>
        <translation>the negotiation of option %1 was cut off by byte %2.</translation>
    </message>
    <message>
        <source>сервер не прекращает согласование параметров Telnet (больше %1 команд).</source>
        <translation>the server does not stop negotiating Telnet options (over %1 commands).</translation>
    </message>
    <message>
        <source>неверный ответ сервера на %1.</source>
        <translation>invalid server answer to %1.</translation>
    </message>
    <message>
        <source>сервер установил %1 = %2 вместо %3.</source>
        <translation>the server set %1 = %2 instead of %3.</translation>
    </message>
    <message>
        <source>сервер сообщил скорость %1, которую у него не просили.</source>
        <translation>the server reported speed %1, which it was not asked for.</translation>
    </message>
    <message>
        <source>сервер установил скорость %1 вместо %2.</source>
        <translation>the server set speed %1 instead of %2.</translation>
    </message>
</context>
<context>
    <name>NewDataSets</name>
    <message>
        <source>Для ввода новых данных<byte value="xd"/>необходимы данные о параметрах ЭККА<byte value="xd"/><byte value="xd"/>Поэтому сначала установите с ЭККА связь</source>
        <translation>Entering new data<byte value="xd"/>requires the ECR&apos;s parameters<byte value="xd"/><byte value="xd"/>So first connect to the ECR</translation>
    </message>
    <message>
        <source>Ввод новых данных</source>
        <translation>New data entry</translation>
    </message>
    <message>
        <source>Отображаемые данные об отделах будут аннулированы<byte value="xd"/>                           для ввода новых данных<byte value="xd"/><byte value="xd"/>                                     Продолжить?</source>
        <translation>The department data shown will be discarded<byte value="xd"/>                     to enter new data<byte value="xd"/><byte value="xd"/>                               Continue?</translation>
    </message>
    <message>
        <source>Отображаемые данные о товарах будут аннулированы<byte value="xd"/>               для ввода новых данных<byte value="xd"/><byte value="xd"/>                       Продолжить?</source>
        <translation>The goods data shown will be discarded<byte value="xd"/>            to enter new data<byte value="xd"/><byte value="xd"/>                   Continue?</translation>
    </message>
</context>
<context>
    <name>OperationsPanel</name>
    <message>
        <source>Операции с данными</source>
        <translation>Data operations</translation>
    </message>
    <message>
        <source>Прием</source>
        <translation>Receive</translation>
    </message>
    <message>
        <source>из ЭККА</source>
        <translation>from ECR</translation>
    </message>
    <message>
        <source>из папки</source>
        <translation>from folder</translation>
    </message>
    <message>
        <source>новые</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Передача</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>в ЭККА</source>
        <translation>to ECR</translation>
    </message>
    <message>
        <source>в папку</source>
        <translation>to folder</translation>
    </message>
    <message>
        <source>на принтер</source>
        <translation>to printer</translation>
    </message>
    <message>
        <source>товары</source>
        <translation>goods</translation>
    </message>
    <message>
        <source>отделы</source>
        <translation>depts</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>params</translation>
    </message>
    <message>
        <source>все данные</source>
        <translation>all data</translation>
    </message>
    <message>
        <source>путь к папке</source>
        <translation>folder path</translation>
    </message>
    <message>
        <source>2-й щелчок  -  выбор папки</source>
        <translation>Double-click  -  choose folder</translation>
    </message>
    <message>
        <source>OEM-код</source>
        <translation>OEM</translation>
    </message>
    <message>
        <source>Выполнять преобразование при копировании в папку    ANSI-код  --&gt;  OEM-код</source>
        <translation>Convert when copying to the folder    ANSI code  --&gt;  OEM code</translation>
    </message>
    <message>
        <source>Выполнение перекодировки из &quot;Windows-кода&quot; --&gt; в &quot;OEM-код&quot; при копировании данных в папку</source>
        <translation>Recoding from &quot;Windows code&quot; --&gt; to &quot;OEM code&quot; when copying data to the folder</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Folder path</translation>
    </message>
    <message>
        <source>2-й щелчок: выбор папки</source>
        <translation>Double-click: choose folder</translation>
    </message>
    <message>
        <source>Путь к папке:   </source>
        <translation>Folder path:   </translation>
    </message>
    <message>
        <source>       &lt;Enter&gt;  - выбрать папку</source>
        <translation>       &lt;Enter&gt;  - choose folder</translation>
    </message>
    <message>
        <source>Путь к папке:  </source>
        <translation>Folder path:  </translation>
    </message>
    <message>
        <source>      &lt;Enter&gt;  - выбрать папку</source>
        <translation>      &lt;Enter&gt;  - choose folder</translation>
    </message>
    <message>
        <source>Принтер не найден: в системе не установлен принтер по умолчанию.<byte value="xd"/>Отметьте &quot;Просмотр&quot;, чтобы посмотреть список или сохранить его в PDF.</source>
        <translation>No printer found: no default printer is set up in the system.<byte value="xd"/>Check &quot;Preview&quot; to view the list or save it as PDF.</translation>
    </message>
    <message>
        <source>Не удалось напечатать &quot;%1&quot; на принтере &quot;%2&quot;.</source>
        <translation>Could not print &quot;%1&quot; on printer &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>PDF…</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <source>Сохранить список в файл PDF</source>
        <translation>Save the list to a PDF file</translation>
    </message>
</context>
<context>
    <name>OtherLayouts</name>
    <message>
        <source>%1, запись %2, поле %3: %4</source>
        <translation>%1, record %2, field %3: %4</translation>
    </message>
    <message>
        <source>%1, запись %2: %3</source>
        <translation>%1, record %2: %3</translation>
    </message>
    <message>
        <source>%1, поле %2: %3</source>
        <translation>%1, field %2: %3</translation>
    </message>
    <message>
        <source>в файле нет этого обязательного поля.</source>
        <translation>this required field is missing from the file.</translation>
    </message>
    <message>
        <source>тип &quot;%1&quot; не подходит, нужен один из: %2.</source>
        <translation>type &quot;%1&quot; does not fit; it must be one of: %2.</translation>
    </message>
    <message>
        <source>не число: &quot;%1&quot;.</source>
        <translation>not a number: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>больше %1 знаков после запятой: &quot;%2&quot;.</source>
        <translation>more than %1 decimal places: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>ожидается целое неотрицательное число: &quot;%1&quot;.</source>
        <translation>expected a non-negative whole number: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ParameterExchange</name>
    <message>
        <source>из ЭККА считываются параметры</source>
        <translation>reading parameters from the ECR</translation>
    </message>
    <message>
        <source>Зарегистрированы ошибки при считывании из ЭККА: </source>
        <translation>Errors while reading from the ECR: </translation>
    </message>
    <message>
        <source>Информация о параметрах,сообщениях и кассирах успешно считана из ЭККА</source>
        <translation>Parameters, messages and cashiers read from the ECR successfully</translation>
    </message>
    <message>
        <source>сообщений чека</source>
        <translation>receipt messages</translation>
    </message>
    <message>
        <source>параметров ЭККА</source>
        <translation>ECR parameters</translation>
    </message>
    <message>
        <source>кассиров</source>
        <translation>cashiers</translation>
    </message>
    <message>
        <source>заводских установок</source>
        <translation>factory settings</translation>
    </message>
    <message>
        <source>Max-допустимое кол-во: </source>
        <translation>Max allowed: </translation>
    </message>
    <message>
        <source>Max-допустимое к-во:</source>
        <translation>Max allowed:</translation>
    </message>
    <message>
        <source>Начальное сообщение</source>
        <translation>Header message</translation>
    </message>
    <message>
        <source>Регистрационный номер ЭККА</source>
        <translation>ECR registration number</translation>
    </message>
    <message>
        <source>Конечное сообщение</source>
        <translation>Footer message</translation>
    </message>
    <message>
        <source>в ЭККА записываются параметры</source>
        <translation>writing parameters to the ECR</translation>
    </message>
    <message>
        <source>В шапке чека изменены строки: </source>
        <translation>Receipt header lines changed: </translation>
    </message>
    <message>
        <source>необходимо выдать отчет: </source>
        <translation>you must issue the Z report: </translation>
    </message>
    <message>
        <source>необходимо выдать отчет: 501</source>
        <translation>you must issue the Z report: 501</translation>
    </message>
    <message>
        <source>Отчет не выдан</source>
        <translation>Report not issued</translation>
    </message>
    <message>
        <source>В ЭККА сохранена старая редакция шапки чека</source>
        <translation>The ECR keeps the old receipt header</translation>
    </message>
    <message>
        <source>Изменены налоговые ставки: </source>
        <translation>Tax rates changed: </translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА</source>
        <translation>To write the changed rates to the ECR</translation>
    </message>
    <message>
        <source>необходимо выдать отчеты:</source>
        <translation>you must issue reports:</translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА необходимо выдать отчеты: 510,501</source>
        <translation>To write the changed rates to the ECR, you must issue reports: 510,501</translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА необходимо выдать отчет: 501</source>
        <translation>To write the changed rates to the ECR, you must issue the Z report: 501</translation>
    </message>
    <message>
        <source>Отчеты не были выданы</source>
        <translation>Reports were not issued</translation>
    </message>
    <message>
        <source>Запись измененных налоговых ставок в ЭККА - отменена</source>
        <translation>Writing the changed tax rates to the ECR - canceled</translation>
    </message>
    <message>
        <source>Исправте ошибку!</source>
        <translation>Correct the error!</translation>
    </message>
    <message>
        <source>Неверное значение параметра </source>
        <translation>Invalid value of parameter </translation>
    </message>
    <message>
        <source>Запись параметров в ЭККА не выполнена</source>
        <translation>Parameters were not written to the ECR</translation>
    </message>
    <message>
        <source>Ошибка при записи заголовка чека:</source>
        <translation>Error writing the receipt header:</translation>
    </message>
    <message>
        <source>Ошибка при записи регистрационного номера:</source>
        <translation>Error writing the registration number:</translation>
    </message>
    <message>
        <source>Ошибка при записи конечного сообщения чека:</source>
        <translation>Error writing the receipt footer message:</translation>
    </message>
    <message>
        <source>  Номер сообщения = </source>
        <translation>  Message number = </translation>
    </message>
    <message>
        <source>  Номер строки = </source>
        <translation>  Line number = </translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Текст сообщения&quot;</source>
        <translation>  Error in the &quot;Message text&quot; field</translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Флаг 2h&quot;</source>
        <translation>  Error in the &quot;2h flag&quot; field</translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Флаг On&quot;</source>
        <translation>  Error in the &quot;On flag&quot; field</translation>
    </message>
    <message>
        <source>ОШИБКИ ПРИ ЗАПИСИ ИНФОРМАЦИИ О КАССИРАХ:</source>
        <translation>ERRORS WRITING CASHIER INFORMATION:</translation>
    </message>
    <message>
        <source>Кассир № </source>
        <translation>Cashier no. </translation>
    </message>
    <message>
        <source>  Ошибка в параметре &quot;Имя кассира&quot;</source>
        <translation>  Error in the &quot;Cashier name&quot; parameter</translation>
    </message>
    <message>
        <source>  Ошибка в параметре &quot;Пароль&quot;</source>
        <translation>  Error in the &quot;Password&quot; parameter</translation>
    </message>
    <message>
        <source>Ошибка в параметре &quot;Установлено к-во кассиров&quot;</source>
        <translation>Error in the &quot;Number of cashiers&quot; parameter</translation>
    </message>
    <message>
        <source>  Заданное значение = </source>
        <translation>  Specified value = </translation>
    </message>
    <message>
        <source>   Значение в ЭККА = </source>
        <translation>   Value in ECR = </translation>
    </message>
    <message>
        <source>Данные о параметрах успешно записаны в ЭККА</source>
        <translation>Parameters written to the ECR successfully</translation>
    </message>
    <message>
        <source>Данные о кассирах и сообщениях успешно записаны в ЭККА</source>
        <translation>Cashiers and messages written to the ECR successfully</translation>
    </message>
    <message>
        <source>Данные о параметрах, кассирах и сообщениях - успешно записаны в ЭККА</source>
        <translation>Parameters, cashiers and messages - written to the ECR successfully</translation>
    </message>
</context>
<context>
    <name>ParameterNames</name>
    <message>
        <source>НДС вложенный</source>
        <translation>VAT included</translation>
    </message>
    <message>
        <source>НДС наложенный</source>
        <translation>VAT added</translation>
    </message>
    <message>
        <source>НДС вложенный + Сборы</source>
        <translation>VAT included + Levies</translation>
    </message>
    <message>
        <source>По кодам</source>
        <translation>By codes</translation>
    </message>
    <message>
        <source>Арт и коды</source>
        <translation>Art+codes</translation>
    </message>
    <message>
        <source>Ошибка записи параметра &quot;</source>
        <translation>Error writing parameter &quot;</translation>
    </message>
    <message>
        <source>-я</source>
        <translation>.</translation>
    </message>
    <message>
        <source>-НДС</source>
        <translation>-VAT</translation>
    </message>
    <message>
        <source>-сбор</source>
        <translation>-levy</translation>
    </message>
    <message>
        <source>Вид налога</source>
        <translation>Tax type</translation>
    </message>
    <message>
        <source>скидки/наценки --&gt; отчет по товарам</source>
        <translation>discounts/markups --&gt; goods report</translation>
    </message>
    <message>
        <source>OnLine-события --&gt; ПК</source>
        <translation>OnLine events --&gt; PC</translation>
    </message>
    <message>
        <source>Режим продаж</source>
        <translation>Sales mode</translation>
    </message>
    <message>
        <source>копия печати -&gt; ПК</source>
        <translation>print copy -&gt; PC</translation>
    </message>
    <message>
        <source>Отключить принтер</source>
        <translation>Disable printer</translation>
    </message>
    <message>
        <source>Энергоэкономия</source>
        <translation>Power saving</translation>
    </message>
    <message>
        <source>Скидки запрещены</source>
        <translation>Discounts forbidden</translation>
    </message>
    <message>
        <source>Наценки запрещены</source>
        <translation>Markups forbidden</translation>
    </message>
    <message>
        <source>Ставка скидки</source>
        <translation>Discount rate</translation>
    </message>
    <message>
        <source>Ставка наценки</source>
        <translation>Markup rate</translation>
    </message>
    <message>
        <source>Сервисный код</source>
        <translation>Service code</translation>
    </message>
    <message>
        <source>Установлено к-во кассиров</source>
        <translation>Number of cashiers</translation>
    </message>
    <message>
        <source>Кол-во кассиров</source>
        <translation>Cashier count</translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation>Markups</translation>
    </message>
    <message>
        <source>Ставка НДС по %1-группе</source>
        <translation>VAT rate of group %1</translation>
    </message>
    <message>
        <source>Ставка сбора по %1-группе</source>
        <translation>Levy rate of group %1</translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>Параметры ЭККА</source>
        <translation>ECR parameters</translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation>TAXES</translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation>Markups</translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>запрещены</source>
        <translation>forbidden</translation>
    </message>
    <message>
        <source>№ ЭККА</source>
        <translation>ECR #</translation>
    </message>
    <message>
        <source>Сервисный код</source>
        <translation>Service code</translation>
    </message>
    <message>
        <source>Штрих-код:</source>
        <translation>Bar code:</translation>
    </message>
    <message>
        <source>НДС</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>Сборы</source>
        <translation>Levies</translation>
    </message>
    <message>
        <source>НДС влж</source>
        <translation>VAT incl</translation>
    </message>
    <message>
        <source>НДС нлж</source>
        <translation>VAT add</translation>
    </message>
    <message>
        <source>НДСвлж+Сб</source>
        <translation>VAT+levy</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Вид налога</source>
        <translation>Tax type</translation>
    </message>
    <message>
        <source>Продажи</source>
        <translation>Sales</translation>
    </message>
    <message>
        <source>Арт и коды</source>
        <translation>Art+codes</translation>
    </message>
    <message>
        <source>По кодам</source>
        <translation>By codes</translation>
    </message>
    <message>
        <source>Заводской № ЭККА</source>
        <translation>ECR serial no.</translation>
    </message>
    <message>
        <source>Сервисный код доступа к командам (если 0 - то его ввод при наборе команд не потребуется)</source>
        <translation>Service code for access to commands (if 0, it need not be entered when keying commands)</translation>
    </message>
</context>
<context>
    <name>ParameterSwitches</name>
    <message>
        <source>копия печати --&gt; ПК</source>
        <translation>print copy --&gt; PC</translation>
    </message>
    <message>
        <source>Поток печати ЭККА дублируется через Com-порт на ПК</source>
        <translation>The ECR print stream is duplicated to the PC over the COM port</translation>
    </message>
    <message>
        <source>отключить принтер</source>
        <translation>disable printer</translation>
    </message>
    <message>
        <source>Отключить принтер (для нефискализированного ЭККА)</source>
        <translation>Disable the printer (for a non-fiscalized ECR)</translation>
    </message>
    <message>
        <source>энергоэкономия</source>
        <translation>power saving</translation>
    </message>
    <message>
        <source>Выключать ЭККА через 1 мин простоя</source>
        <translation>Switch the ECR off after 1 min idle</translation>
    </message>
    <message>
        <source>min межчек интервал</source>
        <translation>min rcpt interval</translation>
    </message>
    <message>
        <source>Установить минимальный межчековый интервал</source>
        <translation>Set the minimum interval between receipts</translation>
    </message>
    <message>
        <source>сообщения --&gt; журнал</source>
        <translation>messages --&gt; journal</translation>
    </message>
    <message>
        <source>Конечное сообщение или Х-отчеты регистрировать в эл.журнале</source>
        <translation>Record the footer message or X reports in the electronic journal</translation>
    </message>
    <message>
        <source>OnLine-события -&gt; ПК</source>
        <translation>OnLine events -&gt; PC</translation>
    </message>
    <message>
        <source>скидки/наценки --&gt; отчет по товарам</source>
        <translation>discounts/markups --&gt; goods report</translation>
    </message>
</context>
<context>
    <name>PortAccess</name>
    <message>
        <source>Нет прав на открытие порта:</source>
        <translation>No permission to open the port:</translation>
    </message>
    <message>
        <source>Нет прав на открытие портов:</source>
        <translation>No permission to open the ports:</translation>
    </message>
    <message>
        <source>%1 (%2), группа &quot;%3&quot;</source>
        <translation>%1 (%2), group &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Пользователь %1 должен входить в группу %2, которой принадлежит устройство.<byte value="xd"/>Добавьте его в группу от имени root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>и войдите в систему заново.</source>
        <translation>User %1 must be a member of group %2, which owns the device.<byte value="xd"/>Add the user to the group as root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>and log in again.</translation>
    </message>
    <message>
        <source>Пользователь %1 должен входить в группы %2, которым принадлежат устройства.<byte value="xd"/>Добавьте его в группы от имени root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>и войдите в систему заново.</source>
        <translation>User %1 must be a member of groups %2, which own the devices.<byte value="xd"/>Add the user to the groups as root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>and log in again.</translation>
    </message>
    <message>
        <source>Группе &quot;%2&quot; чтение и запись %1 не разрешены:<byte value="xd"/>доступ к устройству должен открыть администратор.</source>
        <translation>Group &quot;%2&quot; may not read and write %1:<byte value="xd"/>the administrator must grant access to the device.</translation>
    </message>
</context>
<context>
    <name>PortArgument</name>
    <message>
        <source>Неверный номер порта в командной строке: &quot;%1&quot;<byte value="xd"/>Укажите номер порта от 1 до 18 или сетевой адрес rfc2217://УЗЕЛ:ПОРТ, tcp://УЗЕЛ:ПОРТ.</source>
        <translation>Invalid port number on the command line: &quot;%1&quot;<byte value="xd"/>Give a port number from 1 to 18 or a network address rfc2217://HOST:PORT, tcp://HOST:PORT.</translation>
    </message>
</context>
<context>
    <name>RegisterLink</name>
    <message>
        <source>Нет связи с ЭККА!<byte value="xd"/>после устранения причины<byte value="xd"/><byte value="xd"/>       Продолжить?</source>
        <translation>No link to the ECR!<byte value="xd"/>When the cause is fixed:<byte value="xd"/><byte value="xd"/>       Continue?</translation>
    </message>
    <message>
        <source> - обмен данными с ЭККА</source>
        <translation> - ECR data exchange</translation>
    </message>
    <message>
        <source>Внимание!<byte value="xd"/>Потеряна связь с ЭККА</source>
        <translation>Attention!<byte value="xd"/>The link to the ECR is lost</translation>
    </message>
    <message>
        <source>Обмен данными с ЭККА</source>
        <translation>ECR data exchange</translation>
    </message>
    <message>
        <source>Устанавливается связь с ЭККА</source>
        <translation>Connecting to the ECR</translation>
    </message>
    <message>
        <source>Инициализация связи, подождите ...</source>
        <translation>Initializing the link, please wait ...</translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation>no link</translation>
    </message>
    <message>
        <source>версия = </source>
        <translation>version = </translation>
    </message>
    <message>
        <source>Неизвестная версия ЭККА</source>
        <translation>Unknown ECR version</translation>
    </message>
    <message>
        <source>Установлена связь с VELT -</source>
        <translation>Connected to VELT -</translation>
    </message>
    <message>
        <source>фискализирован</source>
        <translation>fiscalized</translation>
    </message>
    <message>
        <source>не фискализирован</source>
        <translation>not fiscalized</translation>
    </message>
    <message>
        <source>не выданы отчеты</source>
        <translation>reports due</translation>
    </message>
    <message>
        <source>Грп%1</source>
        <translation>Grp%1</translation>
    </message>
    <message>
        <source>-грп</source>
        <translation>-grp</translation>
    </message>
    <message>
        <source>НДСвлж+Сб</source>
        <translation>VAT+levy</translation>
    </message>
    <message>
        <source>18 разрядов</source>
        <translation>18 digits</translation>
    </message>
    <message>
        <source>13 разрядов</source>
        <translation>13 digits</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>не выданы отчеты</source>
        <translation>reports due</translation>
    </message>
    <message>
        <source>Выдать отчеты и продолжить запись в ЭККА?</source>
        <translation>Issue the reports and continue writing to the ECR?</translation>
    </message>
    <message>
        <source>Выдается отчет 510</source>
        <translation>Issuing report 510</translation>
    </message>
    <message>
        <source>Выдается отчет 501</source>
        <translation>Issuing Z report 501</translation>
    </message>
    <message>
        <source>Выдается отчет по отделам: 502</source>
        <translation>Issuing departments report: 502</translation>
    </message>
    <message>
        <source>Выдается отчет по товарам: 503</source>
        <translation>Issuing goods report: 503</translation>
    </message>
    <message>
        <source>Выдается отчет 502</source>
        <translation>Issuing report 502</translation>
    </message>
    <message>
        <source>Выдается отчет 503</source>
        <translation>Issuing report 503</translation>
    </message>
    <message>
        <source>ЭККА не сообщил о выдаче отчета </source>
        <translation>The ECR has not reported issuing report </translation>
    </message>
    <message>
        <source>Продолжить ожидание?</source>
        <translation>Continue waiting?</translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message>
        <source>Не удается записать файл %1: %2</source>
        <translation>Cannot write file %1: %2</translation>
    </message>
    <message>
        <source>Не удается прочитать файл %1: %2</source>
        <translation>Cannot read file %1: %2</translation>
    </message>
    <message>
        <source>Не удается создать папку %1.</source>
        <translation>Cannot create folder %1.</translation>
    </message>
    <message>
        <source>Таблица %1 уже открыта другим пользователем или другой программой.</source>
        <translation>Table %1 is already open by another user or another program.</translation>
    </message>
    <message>
        <source>Файл таблицы %1 не найден.</source>
        <translation>Table file %1 not found.</translation>
    </message>
    <message>
        <source>Не удается открыть файл таблицы %1: %2</source>
        <translation>Cannot open table file %1: %2</translation>
    </message>
    <message>
        <source>Не удается записать таблицу %1: %2</source>
        <translation>Cannot write table %1: %2</translation>
    </message>
    <message>
        <source>Таблица %1, запись %2: поле %3 содержит недопустимое значение &quot;%4&quot;.</source>
        <translation>Table %1, record %2: field %3 contains an invalid value &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Таблица %1 не перекодируется.</source>
        <translation>Table %1 has no code-page conversion.</translation>
    </message>
</context>
</TS>
