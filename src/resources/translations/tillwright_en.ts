<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Версия программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программирование ЭККА VELT-500.xx / VELT-600.xx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>версия  2004.4.02  от 16.09.2013</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ActiveSection</name>
    <message>
        <source>Операции с данными</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Связь с ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наценки / Скидки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщения/Кассиры/Заводские уст-ки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщения на чеке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИНФОРМАЦИЯ о КАССИРАХ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заводские установки в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AllData</name>
    <message>
        <source>из ЭККА считываются параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарегистрированы ошибки при считывании из ЭККА: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все данные успешно считаны из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сообщений чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, сообщений чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>параметров ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, параметров ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>заводских установок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, заводских установок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отделов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, отделов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>товаров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, товаров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Считывание данных из ЭККА               </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет данных для записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по товарам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по отделам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в ЭККА записываются параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Все данные успешно записаны в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArticleRangeDialog</name>
    <message>
        <source>Диапазон артикулов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с артикула</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по артикул</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для считывания товаров  из ЭККА определите диапазон артикулов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для записи товаров в ЭККА определите диапазон артикулов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Артикул - допустимо только целочисленное значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допустимое значение артикула</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Некорректное значение диапазона!<byte value="xd"/>начало диапазона больше конца ?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>tillwright-cli: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Try &apos;tillwright-cli --help&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tillwright-cli: cannot create a temporary working folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>found: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register stopped answering; gave up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No register found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register stopped answering during identification; gave up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register VELT-%1 (%2) does not print report %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1 was not confirmed as printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report %1 printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register stopped answering while the %1 were written; gave up. What was not verified may or may not be in the register: write again once it answers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>parameters, messages and cashiers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>departments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>goods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was saved to %1; it is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not hold a data set (C_goods.dbf, C_dept.dbf, C_param.dbf, C_mesg.dbf, C_cashiers.dbf, C_MfrPar.dbf).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--range: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--give-up-after needs a whole number of 1 or more, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--only takes goods, departments and params, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--range needs FIRST-LAST with 1 &lt;= FIRST &lt;= LAST, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>identify takes no arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report takes one of 501, 502, 503, 510</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 takes one folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 belongs to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print needs --pdf OUT, the file to write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print takes one --only part: goods, departments or params</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs --goods FILE and/or --departments FILE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listings written to %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port and --ports cannot be given together</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--port &quot;%1&quot; has an empty entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ports: cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--ports: %1 names no port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>several ports are for identify, read, write and report, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--jobs needs a whole number of 1 or more, not &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-&gt; No (several registers at once: no question is asked; --yes answers Yes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another register of this run has the factory number %1: this one&apos;s data set goes to %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Connect as the connect button does and print what the register is: port, speed, version,
model, number, fiscalized (yes|no) and due (the owed reports 501, 502, 503 and 510,
space-separated).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Have the register print its report N (501, 502, 503 or 510; 510 is not sent to the
models 600.01, and 600.04 before version 64-02).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read everything (parameters, messages, cashiers, factory settings, departments, goods
1..ART_QNT) and save it as a data set in DIR (created when missing), optionally in the
OEM code page 866. With --only, read just those parts (params: parameters, messages,
cashiers and factory settings) into the data set DIR already holds and save it whole.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load the data set in DIR and write it (everything by default; goods range by default the
loaded bounds), verifying every write by reading it back and printing every difference.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Render the listings of the data set in DIR into the PDF file OUT, without a register: all
six by default (factory settings, parameters, messages, cashiers, departments, goods);
params is the first four. The register&apos;s number comes from the data set, the date is
today&apos;s.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the goods and/or departments of the data set in DIR into CSV files: UTF-8, a header
row of the field names, &quot;,&quot; between fields, numbers with &quot;.&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the goods and/or departments of the data set in DIR by those of CSV files (UTF-8
or Windows-1251; &quot;;&quot;, &quot;,&quot; or tab; decimal comma or point; columns by field name).
Every value is checked; with any error nothing is changed and every error is listed
with its row and column. The data set is saved whole or not at all.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>try only this port: N for COMN (1..18), or a network serial server,
rfc2217://HOST:PORT or tcp://HOST:PORT[?speed=N] (see below); without
it COM1..COM8 are scanned; several, comma-separated (1,2,5): one
register on each (see below)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the ports of several registers, one a line as --port takes it
(blank lines and &quot;#&quot; comments are skipped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with several ports, work with at most N registers at a time
(default: all of them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>when the register stops answering, the program asks whether to go on;
answer Yes to the first K-1 such questions and No to the K-th (default 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>record every byte to and from the register, with the port and speed
changes of the scan, into FILE (appended; TILLWRIGHT_TRACE does the same)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>answer Yes to every confirmation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the scan and the program&apos;s status lines on standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the help (of a command: COMMAND --help)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save the data set in the OEM code page 866</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read, write: goods, departments and params, comma-separated;
print: one of them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the articles F to T of the goods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>read the goods of the range and the departments first, then program and
verify only those that differ (nothing when none does)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the goods CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the departments CSV file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the PDF file to write (replaced whole)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tillwright-cli [OPTIONS] COMMAND [ARGS]

Talks to a VELT-500.xx / VELT-600.xx cash register over a serial line, without a window.

Commands (tillwright-cli COMMAND --help tells more):
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tillwright-cli [OPTIONS] </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options of %1:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLineSummary</name>
    <message>
        <source>PORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DATA SET</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped answering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>declined</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no register</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CsvFiles</name>
    <message>
        <source>Строка %1, столбец %2 (%3): %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл %1 слишком велик для таблицы (больше %2 МБ)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: байты не в кодировке UTF-8 и не в Windows-1251</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: кавычка поля не закрыта до конца файла</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файле нет строки заголовка с именами полей</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В заголовке нет обязательных столбцов: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Столбец %1 (%2) повторяет столбец %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пропущены неизвестные столбцы: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не число: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше %1 знаков после запятой: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>символы, которых нет в кодировке ЭККА (Windows-1251): &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>штрих-код из одних цифр ожидается: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается &quot;+&quot; или пусто: &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 уже есть в строке %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 вне диапазона 1..%2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>налоговой группы &quot;%1&quot; нет в ЭККА (есть: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... и еще ошибок: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица не изменена.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Из файла %1 загружено записей: %2 (кодировка %3, разделитель %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В файл %1 выгружено записей: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица не открыта: нет данных для выгрузки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Артикул</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отдел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>табуляция</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataSetFolders</name>
    <message>
        <source>Не определена папка для сохранения данных<byte value="xd"/><byte value="xd"/>Определить папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не создана папка для сохранения данных<byte value="xd"/><byte value="xd"/>Создать папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вы не подготовили данные для сохранения:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- нет данных о товарах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- нет данных об отделах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- нет данных о параметрах ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- нет данных о сообщениях на чеке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- нет данных о кассирах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>- нет данных о заводских установках ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные об отделах --&gt; в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные о товарах --&gt; в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные о сообщениях --&gt; в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные о кассирах --&gt; в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные о заводских установках --&gt; в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные о параметрах ЭККА --&gt; в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается записать данные об отделах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается записать данные о товарах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается записать данные о сообщениях на чеке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается записать информацию о кассирах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается записать информацию о заводских установках</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается записать данные о параметрах ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в папку </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEM-данные успешно записаны в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные успешно записаны в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не выбрана папка с исходными данными<byte value="xd"/><byte value="xd"/>Выберите папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папка с исходными данными - не существует<byte value="xd"/><byte value="xd"/>Выберите папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В папке с исходными данными нет файлов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_goods.dbf  - данные о товарах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_dept.dbf   - данные об отделах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_param.dbf   -  общие параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_mesg.dbf    - сообщения ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_cashiers.dbf    - информация о кассирах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_MfrPar.dbf    - заводские установки ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_param.dbf   - общие параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C_cashiers.dbf    - кассиры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>считываются данные из папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из папки считываются товары</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из папки считываются отделы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из папки считываются параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из папки считываются сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из папки считываются кассиры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из папки считываются заводские установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось прочитать исходные данные:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>данные успешно считаны из папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max-допустимое к-во: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается поместить файл %1 в папку %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В папку сейчас сохраняет данные другая программа:<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные в папке не изменены.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле &quot;%1&quot; содержит не число: &quot;%2&quot;<byte value="xd"/><byte value="xd"/>Данные не сохранены.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataTables</name>
    <message>
        <source>Невозможно установить полный доступ к рабочей папке:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Повторите инсталляцию данной программы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>и установите доступ на запись для папки инсталляции</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отсутствует доступ на запись для DBF-файла:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goods.dbf   - данные о товарах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goods_control.dbf   - данные о товарах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept.dbf   - данные об отделах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dept_control.dbf   - данные об отделах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesg.dbf   - сообщения на чеке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mesg_control.dbf   - сообщения на чеке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param923.dbf   - параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Param923_control.dbf   - параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cashiers.dbf   - информация о кассирах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cashiers_control.dbf   - информация о кассирах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MFR_param.dbf   - параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MFR_param_control.dbf   - параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(данные из ЭККА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(данные из папки)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(новые данные)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допустимое значение артикула: 1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допустимое значение: 1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Допустимое значение цены:   0 - 9999999.99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1 таблицы %2 имеет тип &quot;%3&quot;, не подходящий для этой таблицы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для таблицы %1 не задан файл.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в файле таблицы %1:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица %1 не открыта.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблицу %1 можно очистить только при монопольном доступе.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В таблице %1 нет записей.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В таблице %1 нет записи №%2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись таблицы %1 редактируется: сначала сохраните или отмените ее.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В таблице %1 нет поля %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В таблице %1 нет текстового поля %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение поля %1 длиннее %2 символов.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица %1 не в режиме редактирования.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; - недопустимое значение для поля %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недопустимое значение для поля %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение %1 не помещается в поле %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение не помещается в поле %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длину поля %1 можно менять только у закрытой таблицы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Недопустимая длина %1 для поля %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ограничение поля %1 можно менять только у закрытой таблицы.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DbaseFiles</name>
    <message>
        <source>Файл слишком короткий для таблицы dBase (%1 байт).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл не является таблицей dBase III (байт версии 0x%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина заголовка таблицы (%1) не соответствует файлу (%2 байт).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Описание полей выходит за пределы заголовка таблицы.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле №%1 таблицы не имеет имени.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1 имеет неизвестный тип &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1 имеет нулевую длину.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1: число знаков после запятой не меньше длины поля.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поле %1 описано дважды.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица не содержит ни одного поля.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина записи в заголовке (%1) не равна сумме длин полей (%2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В заголовке указано %1 записей, а в файле их не более %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись %1 имеет неверный признак удаления.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внутренняя ошибка: длина записи не совпадает с заголовком.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи таблицы: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartmentsExchange</name>
    <message>
        <source>из ЭККА считываются отделы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Отображаемые данные об отделах<byte value="xd"/>будут перекрыты считываемыми данными!<byte value="xd"/><byte value="xd"/>             Продолжить?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные об отделах успешно считаны из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные об отделах считаны из ЭККА с ошибками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в ЭККА записываются отделы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в ЭККА записывается отдел </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные об отделах успешно записаны в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ отд. = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;№ отд.&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Наименование отдела&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Цена&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;1-я продажа&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Налоговая группа&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись отделов в ЭККА - прекращена</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DepartmentsGrid</name>
    <message>
        <source>        Изменения возможны после выдачи отчетов: 501,502,503</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Возможные значения налоговой группы:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ отд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование отдела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1  пр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нлг грп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продано на сумму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выплачено на сумму</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Прежде чем считать из ЭККА данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прежде чем записать в ЭККА данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>установите с ЭККА связь</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FactorySettings</name>
    <message>
        <source>Электронный журнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать копии чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программируемая запятая в цене (810)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программируемый список форм оплаты (620)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Программируемый список форм налога (608)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поддержка выплат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поддержка строк-комментария</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поддержка продаж по отделу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кодовая таблица</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип клавиатуры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина номера ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина строки принтера</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина строки начального сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина регистрационной строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина строки конечного сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина названия отдела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина названия товара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина названия товара из ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина имени кассира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк начального сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество регистрационных строк</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество конечных сообщений</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество строк в конечном сообщении</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество десятичных разрядов в цене</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во десятичных разрядов в количестве</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество форм налогообложения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество налоговых групп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество форм оплаты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество отделов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество товаров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Список кодов налоговых групп</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldConstraints</name>
    <message>
        <source>Ограничение поля %1 не читается: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unexpected text at position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown name %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a number or the field name expected at position %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown comparison &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Файл</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгрузить товары в CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгрузить отделы в CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить товары из CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузить отделы из CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выгрузка в CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Загрузка из CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV (*.csv *.txt);;Все файлы (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message>
        <source>Выбрать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Папки на диске</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбранная папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выбор папки с исходными данными</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Необходимые данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>для программирования ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Товары</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отделы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кассиры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заводские уст-ки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файлы в выбранной папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет необходимых данных в выбранной папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нельзя выбрать указанную папку<byte value="xd"/><byte value="xd"/>в папке нет необходимых данных для программирования ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Создание или выбор папки для сохранения данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Новая папка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>можете ввести имя новой папки, указав путь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается создать папку</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoodsExchange</name>
    <message>
        <source>Считывание данных из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет данных для записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из ЭККА считываются товары</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Отображаемые данные о товарах<byte value="xd"/>будут перекрыты считываемыми данными!<byte value="xd"/><byte value="xd"/>             Продолжить?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Укажите диапазон артикулов товаров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>допустимый диапазон: 1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о товарах успешно считаны из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о товарах считаны из ЭККА с ошибками</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прекратить чтение данных из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прекратить запись данных в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В таблице товаров нет данных по заданному диапазону<byte value="xd"/><byte value="xd"/>Операция записи - отменена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в ЭККА записываются товары</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполняется контроль товаров, записанных в ЭККА.  Ожидайте...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА записи товаров в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заданный диапазон товаров успешно записан в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Артикул = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.   В ЭККА нет такого артикула</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заданное значение = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Значение в ЭККА = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение в ЭККА   = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Наименования&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Цены&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Остатка&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;№ отдела&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Штрих-кода&quot; (возможно заданное значение уже присвоено другому товару)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи &quot;1-п&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА чтения товаров из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение из ЭККА не сохранено в таблице:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отметка контроля не сохранена в таблице:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остаток не сохранен в таблице, товар в ЭККА не записан:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Товары диапазона считываются из ЭККА для сравнения.  Ожидайте...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Товары заданного диапазона в ЭККА не отличаются от таблицы:<byte value="xd"/>ничего не записано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отличаются от ЭККА и записываются товаров: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отделы в ЭККА не отличаются от таблицы:<byte value="xd"/>ничего не записано</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoodsGrid</name>
    <message>
        <source>Арт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрих-код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1-п</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>На сумму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ош.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Артикул</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена товара (если 0 - &quot;свободная цена&quot;)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОСТАТОК (если 0 - контроль остатка при продажах не выполняется; если больше 0 - контроль будет выполняться)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Номер отдела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;Штрих-код&gt; или &lt;Код&gt; товара  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Признак одиночной продажи  (+ одиночная; пробел - нет)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ТИП ОПЕРАЦИИ:   Продажа или Выплата</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продано количество</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Количество выплат</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продано на сумму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выплачено на сумму</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoodsSearch</name>
    <message>
        <source>Поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ESC       -    отменить поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter     -    выполнить поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER  -  выполнить поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ENTER - продолжить поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по артикулу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите артикул</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введен неверный артикул</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>артикул не найден</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по наименованию</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Фрагмент наименования</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Длина наименования больше допустимой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>наименование не найдено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше нет товаров с заданным наименованием</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по цене</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите диапазон цены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверный формат начальной цены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверный формат конечной цены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальная цена больше конечной?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет товаров с заданной ценой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше нет товаров с заданной ценой</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по остатку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите диапазон остатков</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверный формат начала диапазона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверный формат конца диапазона</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начало диапазона больше окончания?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет товаров с заданным остатком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше нет товаров с заданным остатком</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по отделу</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите № отдела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введен неверный № отдела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет товаров с заданным отделом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет больше товаров с заданным отделом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по штрих-коду</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите фрагмент штрих-кода</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введен неверный штрих-код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет товаров с заданным шрифт-кодом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше нет товаров с заданным шрифт-кодом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск одиночных продаж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введите &quot;+&quot; для одиночных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет товаров с заданным значением</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше нет товаров с заданным значением</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GoodsWrite</name>
    <message>
        <source>только изменённые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сначала считать диапазон из ЭККА и записать только товары, которые в ЭККА отличаются</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>Удаление записи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить товар с артикулом %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Удалить отдел %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица заполняется…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица обновляется…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>русский</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестный язык &quot;%1&quot; (%2): допустимы ru, uk и en.<byte value="xd"/>Язык программы выбран по системе.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LineTrace</name>
    <message>
        <source>Протокол обмена с ЭККА не ведется: файл &quot;%1&quot;<byte value="xd"/>не удалось открыть для записи (%2).<byte value="xd"/>Работа продолжается без протокола.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkGroup</name>
    <message>
        <source>Связь с ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить соединение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com-порт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Подключите ЭККА к Com-порту ПК, включите его и нажмите &quot;Установить соединение&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>№ ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭККА №</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по состоянию на</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>стр.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Арт.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Товары/Услуги</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Цена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код товара</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  1 прд</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продано</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выплачено</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    к-во</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на сумму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>    Код    отдела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Название отдела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1 про-  дажа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   НДС группа</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Продано         на сумму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Выплачено    на сумму</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщения на чеке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Тип сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   № сообщ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   № строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст строки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Печать</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация о кассирах</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max-допустимое к-во кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Разрешено к-во кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ кассира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя кассира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пароль кассира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заводские установки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On-режим</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Общие параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заводской номер ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Состояние ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фискализирован</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не фискализирован</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Код доступа к командам ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость работы с Com-портом</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копия печати на ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копия печати передается на ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Копия печати не передается на ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принтер ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принтер ЭККА отключен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принтер ЭККА включен</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергоэкономия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭККА выключается через 1 мин простоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭККА не выключается через 1 мин простоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Межчековый интервал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Минимальный межчековый интервал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обычный межчековый интервал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрация в эл-журнале сообщений /Х-отчетов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Да</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид налога  -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС вложенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС наложенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС влож+сборы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Налоговая ставка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение (%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НАЦЕНКИ / СКИДКИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - запрещены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - разрешены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ставка = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет данных для печати</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListsPanel</name>
    <message>
        <source>Сообщения на чеке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ИНФОРМАЦИЯ о КАССИРАХ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗАВОДСКИЕ УСТАНОВКИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№сб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2h</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ кассира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Имя кассира</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Пароль</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наименование параметра</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Значение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введено неверное значенние !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Введенное значенние больше допустимого!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст начального сообщения на чеке.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Строка № </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.    Запись изменений в ЭККА, будет возможна после выдачи отчета 501</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрационный номер ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Текст конечного сообщения на чеке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщение № </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - КРУПНЫЙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - СРЕДНИЙ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     ENTER  -  изменить размер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечное сообщение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - АКТИВНО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - ПАССИВНО</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>                     ENTER  -  изменить состояние</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кассиры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЗавУстановки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>СООБЩЕНИЯ на ЧЕКЕ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установлено к-во кассиров</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Поиск</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Версия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчеты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поиск по значению</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выход</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Программирование ЭККА  VELT-500.xx / VELT-600.xx    ( версия  2004.4.02 от 16.09.2013)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>с арт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>по арт</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Активный раздел</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F3   Выбор раздела</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag and drop is possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА товаров записанных в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА записи информации об отделах в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Диагностика записи параметров и налогов в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА информации о кассирах и сообщениях</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прекратить ожидание</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Операция с ЭККА прерывается, окно закроется по её окончании ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkAddress</name>
    <message>
        <source>Неверный адрес порта: &quot;%1&quot;<byte value="xd"/>%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Адрес порта пишется так: rfc2217://УЗЕЛ:ПОРТ или tcp://УЗЕЛ:ПОРТ?speed=СКОРОСТЬ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не указан узел (имя или адрес сервера).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверное имя узла: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не указан номер TCP-порта: УЗЕЛ:ПОРТ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверный номер TCP-порта: &quot;%1&quot; (от 1 до 65535).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скорость в адресе указывается только для tcp://: через rfc2217:// она устанавливается на сервере.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Непонятная часть адреса: &quot;%1&quot; (ожидается speed=СКОРОСТЬ).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверная скорость: &quot;%1&quot; (4800, 9600, 19200 или 38400).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NetworkServer</name>
    <message>
        <source>Сервер последовательного порта %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось подключиться (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не удалось подключиться за %1 мс.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер закрыл соединение.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер не ответил на установку скорости %1 за %2 мс.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер присылает данные быстрее, чем их может передать последовательная линия (%1 байт за %2 мс).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>линия сервера работает на %1 бит/с, а не на %2 (её скорость указывается в адресе: ?speed=).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер не поддерживает управление линией по RFC 2217 (COM-PORT-OPTION).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер прислал неверную команду Telnet (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер прислал слишком длинное согласование параметра %1 (больше %2 байт).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>согласование параметра %1 прервано байтом %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер не прекращает согласование параметров Telnet (больше %1 команд).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>неверный ответ сервера на %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер установил %1 = %2 вместо %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер сообщил скорость %1, которую у него не просили.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сервер установил скорость %1 вместо %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewDataSets</name>
    <message>
        <source>Для ввода новых данных<byte value="xd"/>необходимы данные о параметрах ЭККА<byte value="xd"/><byte value="xd"/>Поэтому сначала установите с ЭККА связь</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ввод новых данных</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображаемые данные об отделах будут аннулированы<byte value="xd"/>                           для ввода новых данных<byte value="xd"/><byte value="xd"/>                                     Продолжить?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отображаемые данные о товарах будут аннулированы<byte value="xd"/>               для ввода новых данных<byte value="xd"/><byte value="xd"/>                       Продолжить?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperationsPanel</name>
    <message>
        <source>Операции с данными</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Прием</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>из папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>новые</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Передача</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>на принтер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>товары</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отделы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>все данные</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>путь к папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-й щелчок  -  выбор папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OEM-код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнять преобразование при копировании в папку    ANSI-код  --&gt;  OEM-код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выполнение перекодировки из &quot;Windows-кода&quot; --&gt; в &quot;OEM-код&quot; при копировании данных в папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2-й щелчок: выбор папки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь к папке:   </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>       &lt;Enter&gt;  - выбрать папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Путь к папке:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>      &lt;Enter&gt;  - выбрать папку</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Принтер не найден: в системе не установлен принтер по умолчанию.<byte value="xd"/>Отметьте &quot;Просмотр&quot;, чтобы посмотреть список или сохранить его в PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удалось напечатать &quot;%1&quot; на принтере &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сохранить список в файл PDF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OtherLayouts</name>
    <message>
        <source>%1, запись %2, поле %3: %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, запись %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, поле %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в файле нет этого обязательного поля.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>тип &quot;%1&quot; не подходит, нужен один из: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не число: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>больше %1 знаков после запятой: &quot;%2&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ожидается целое неотрицательное число: &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterExchange</name>
    <message>
        <source>из ЭККА считываются параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Зарегистрированы ошибки при считывании из ЭККА: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Информация о параметрах,сообщениях и кассирах успешно считана из ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сообщений чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>параметров ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>заводских установок</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max-допустимое кол-во: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max-допустимое к-во:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Начальное сообщение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Регистрационный номер ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечное сообщение</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>в ЭККА записываются параметры</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В шапке чека изменены строки: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>необходимо выдать отчет: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>необходимо выдать отчет: 501</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчет не выдан</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>В ЭККА сохранена старая редакция шапки чека</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Изменены налоговые ставки: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>необходимо выдать отчеты:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА необходимо выдать отчеты: 510,501</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА необходимо выдать отчет: 501</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отчеты не были выданы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись измененных налоговых ставок в ЭККА - отменена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Исправте ошибку!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неверное значение параметра </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Запись параметров в ЭККА не выполнена</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при записи заголовка чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при записи регистрационного номера:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка при записи конечного сообщения чека:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Номер сообщения = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Номер строки = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Текст сообщения&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Флаг 2h&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Флаг On&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ОШИБКИ ПРИ ЗАПИСИ ИНФОРМАЦИИ О КАССИРАХ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кассир № </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ошибка в параметре &quot;Имя кассира&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Ошибка в параметре &quot;Пароль&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка в параметре &quot;Установлено к-во кассиров&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Заданное значение = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   Значение в ЭККА = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о параметрах успешно записаны в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о кассирах и сообщениях успешно записаны в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Данные о параметрах, кассирах и сообщениях - успешно записаны в ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterNames</name>
    <message>
        <source>НДС вложенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС наложенный</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС вложенный + Сборы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По кодам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Арт и коды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ошибка записи параметра &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-я</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-НДС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-сбор</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид налога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>скидки/наценки --&gt; отчет по товарам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnLine-события --&gt; ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Режим продаж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>копия печати -&gt; ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отключить принтер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Энергоэкономия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скидки запрещены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наценки запрещены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ставка скидки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ставка наценки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервисный код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установлено к-во кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Кол-во кассиров</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ставка НДС по %1-группе</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ставка сбора по %1-группе</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>Параметры ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>запрещены</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>№ ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервисный код</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Штрих-код:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сборы</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС влж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДС нлж</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДСвлж+Сб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Вид налога</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продажи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Арт и коды</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>По кодам</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Заводской № ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Сервисный код доступа к командам (если 0 - то его ввод при наборе команд не потребуется)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ParameterSwitches</name>
    <message>
        <source>копия печати --&gt; ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Поток печати ЭККА дублируется через Com-порт на ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>отключить принтер</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Отключить принтер (для нефискализированного ЭККА)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>энергоэкономия</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выключать ЭККА через 1 мин простоя</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>min межчек интервал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установить минимальный межчековый интервал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>сообщения --&gt; журнал</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Конечное сообщение или Х-отчеты регистрировать в эл.журнале</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OnLine-события -&gt; ПК</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>скидки/наценки --&gt; отчет по товарам</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortAccess</name>
    <message>
        <source>Нет прав на открытие порта:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Нет прав на открытие портов:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (%2), группа &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пользователь %1 должен входить в группу %2, которой принадлежит устройство.<byte value="xd"/>Добавьте его в группу от имени root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>и войдите в систему заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Пользователь %1 должен входить в группы %2, которым принадлежат устройства.<byte value="xd"/>Добавьте его в группы от имени root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>и войдите в систему заново.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Группе &quot;%2&quot; чтение и запись %1 не разрешены:<byte value="xd"/>доступ к устройству должен открыть администратор.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PortArgument</name>
    <message>
        <source>Неверный номер порта в командной строке: &quot;%1&quot;<byte value="xd"/>Укажите номер порта от 1 до 18 или сетевой адрес rfc2217://УЗЕЛ:ПОРТ, tcp://УЗЕЛ:ПОРТ.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterLink</name>
    <message>
        <source>Нет связи с ЭККА!<byte value="xd"/>после устранения причины<byte value="xd"/><byte value="xd"/>       Продолжить?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> - обмен данными с ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Внимание!<byte value="xd"/>Потеряна связь с ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Обмен данными с ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Устанавливается связь с ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Инициализация связи, подождите ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>версия = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Неизвестная версия ЭККА</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Установлена связь с VELT -</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>фискализирован</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не фискализирован</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>не выданы отчеты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Грп%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-грп</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>НДСвлж+Сб</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>18 разрядов</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>13 разрядов</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>не выданы отчеты</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдать отчеты и продолжить запись в ЭККА?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдается отчет 510</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдается отчет 501</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдается отчет по отделам: 502</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдается отчет по товарам: 503</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдается отчет 502</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Выдается отчет 503</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ЭККА не сообщил о выдаче отчета </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Продолжить ожидание?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message>
        <source>Не удается записать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается прочитать файл %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается создать папку %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица %1 уже открыта другим пользователем или другой программой.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Файл таблицы %1 не найден.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается открыть файл таблицы %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Не удается записать таблицу %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица %1, запись %2: поле %3 содержит недопустимое значение &quot;%4&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Таблица %1 не перекодируется.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
