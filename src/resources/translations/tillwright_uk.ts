<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="ru">
<context>
    <name>AboutBox</name>
    <message>
        <source>Версия программы</source>
        <translation>Версія програми</translation>
    </message>
    <message>
        <source>Программирование ЭККА VELT-500.xx / VELT-600.xx</source>
        <translation>Програмування ЕККА VELT-500.xx / VELT-600.xx</translation>
    </message>
    <message>
        <source>версия  2004.4.02  от 16.09.2013</source>
        <translation>версія  2004.4.02 від 16.09.2013</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Язык: %1</source>
        <translation>Мова: %1</translation>
    </message>
</context>
<context>
    <name>ActiveSection</name>
    <message>
        <source>Операции с данными</source>
        <translation>Операції з даними</translation>
    </message>
    <message>
        <source>Связь с ЭККА</source>
        <translation>Зв&apos;язок з ЕККА</translation>
    </message>
    <message>
        <source>Параметры ЭККА</source>
        <translation>Параметри ЕККА</translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation>ПОДАТКИ</translation>
    </message>
    <message>
        <source>Наценки / Скидки</source>
        <translation>Націнки / Знижки</translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation>ТОВАРИ та ПОСЛУГИ</translation>
    </message>
    <message>
        <source>Сообщения/Кассиры/Заводские уст-ки</source>
        <translation>Повідомл./Касири/Заводські уст-ки</translation>
    </message>
    <message>
        <source>Сообщения на чеке</source>
        <translation>Повідомлення на чеку</translation>
    </message>
    <message>
        <source>ИНФОРМАЦИЯ о КАССИРАХ</source>
        <translation>ІНФОРМАЦІЯ про КАСИРІВ</translation>
    </message>
    <message>
        <source>Заводские установки в ЭККА</source>
        <translation>Заводські установки в ЕККА</translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation>ВІДДІЛИ</translation>
    </message>
</context>
<context>
    <name>AllData</name>
    <message>
        <source>из ЭККА считываются параметры</source>
        <translation>з ЕККА зчитуються параметри</translation>
    </message>
    <message>
        <source>Зарегистрированы ошибки при считывании из ЭККА: </source>
        <translation>Зареєстровано помилки під час зчитування з ЕККА: </translation>
    </message>
    <message>
        <source>Все данные успешно считаны из ЭККА</source>
        <translation>Усі дані успішно зчитано з ЕККА</translation>
    </message>
    <message>
        <source>сообщений чека</source>
        <translation>повідомлень чека</translation>
    </message>
    <message>
        <source>, сообщений чека</source>
        <translation>, повідомлень чека</translation>
    </message>
    <message>
        <source>параметров ЭККА</source>
        <translation>параметрів ЕККА</translation>
    </message>
    <message>
        <source>, параметров ЭККА</source>
        <translation>, параметрів ЕККА</translation>
    </message>
    <message>
        <source>кассиров</source>
        <translation>касирів</translation>
    </message>
    <message>
        <source>, кассиров</source>
        <translation>, касирів</translation>
    </message>
    <message>
        <source>заводских установок</source>
        <translation>заводських установок</translation>
    </message>
    <message>
        <source>, заводских установок</source>
        <translation>, заводських установок</translation>
    </message>
    <message>
        <source>отделов</source>
        <translation>відділів</translation>
    </message>
    <message>
        <source>, отделов</source>
        <translation>, відділів</translation>
    </message>
    <message>
        <source>товаров</source>
        <translation>товарів</translation>
    </message>
    <message>
        <source>, товаров</source>
        <translation>, товарів</translation>
    </message>
    <message>
        <source>Считывание данных из ЭККА               </source>
        <translation>Зчитування даних з ЕККА               </translation>
    </message>
    <message>
        <source>Нет данных для записи</source>
        <translation>Немає даних для запису</translation>
    </message>
    <message>
        <source>по товарам</source>
        <translation>щодо товарів</translation>
    </message>
    <message>
        <source>по отделам</source>
        <translation>щодо відділів</translation>
    </message>
    <message>
        <source>в ЭККА записываются параметры</source>
        <translation>в ЕККА записуються параметри</translation>
    </message>
    <message>
        <source>Все данные успешно записаны в ЭККА</source>
        <translation>Усі дані успішно записано в ЕККА</translation>
    </message>
</context>
<context>
    <name>ArticleRangeDialog</name>
    <message>
        <source>Диапазон артикулов</source>
        <translation>Діапазон артикулів</translation>
    </message>
    <message>
        <source>с артикула</source>
        <translation>з артикула</translation>
    </message>
    <message>
        <source>по артикул</source>
        <translation>по артикул</translation>
    </message>
    <message>
        <source>Продолжить</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Для считывания товаров  из ЭККА определите диапазон артикулов</source>
        <translation>Для зчитування товарів  з ЕККА визначте діапазон артикулів</translation>
    </message>
    <message>
        <source>Для записи товаров в ЭККА определите диапазон артикулов</source>
        <translation>Для запису товарів в ЕККА визначте діапазон артикулів</translation>
    </message>
    <message>
        <source>Артикул - допустимо только целочисленное значение</source>
        <translation>Артикул - допустиме лише цілочисельне значення</translation>
    </message>
    <message>
        <source>Допустимое значение артикула</source>
        <translation>Допустиме значення артикула</translation>
    </message>
    <message>
        <source>Некорректное значение диапазона!<byte value="xd"/>начало диапазона больше конца ?</source>
        <translation>Некоректне значення діапазону!<byte value="xd"/>початок діапазону більший за кінець ?</translation>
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
Спробуйте &apos;tillwright-cli --help&apos;.</translation>
    </message>
    <message>
        <source>tillwright-cli: cannot create a temporary working folder</source>
        <translation>tillwright-cli: не вдається створити тимчасову робочу папку</translation>
    </message>
    <message>
        <source>found: </source>
        <translation>знайдено: </translation>
    </message>
    <message>
        <source>The register stopped answering; gave up.</source>
        <translation>ЕККА перестав відповідати; роботу припинено.</translation>
    </message>
    <message>
        <source>No register found.</source>
        <translation>ЕККА не знайдено.</translation>
    </message>
    <message>
        <source>The register stopped answering during identification; gave up.</source>
        <translation>ЕККА перестав відповідати під час ідентифікації; роботу припинено.</translation>
    </message>
    <message>
        <source>The register VELT-%1 (%2) does not print report %3.</source>
        <translation>ЕККА VELT-%1 (%2) не друкує звіт %3.</translation>
    </message>
    <message>
        <source>Report %1 was not confirmed as printed.</source>
        <translation>Друк звіту %1 не підтверджено.</translation>
    </message>
    <message>
        <source>Report %1 printed.</source>
        <translation>Звіт %1 надруковано.</translation>
    </message>
    <message>
        <source>The register stopped answering while the %1 were written; gave up. What was not verified may or may not be in the register: write again once it answers.</source>
        <translation>ЕККА перестав відповідати під час запису %1; роботу припинено. Те, що не перевірено, може бути в ЕККА, а може й не бути: запишіть ще раз, щойно ЕККА відповідатиме.</translation>
    </message>
    <message>
        <source>parameters, messages and cashiers</source>
        <translation>параметрів, повідомлень і касирів</translation>
    </message>
    <message>
        <source>departments</source>
        <translation>відділів</translation>
    </message>
    <message>
        <source>goods</source>
        <translation>товарів</translation>
    </message>
    <message>
        <source>Nothing was saved to %1; it is as it was.</source>
        <translation>У %1 нічого не збережено; там усе залишилося як було.</translation>
    </message>
    <message>
        <source>%1 does not hold a data set (C_goods.dbf, C_dept.dbf, C_param.dbf, C_mesg.dbf, C_cashiers.dbf, C_MfrPar.dbf).</source>
        <translation>%1 не містить набору даних (C_goods.dbf, C_dept.dbf, C_param.dbf, C_mesg.dbf, C_cashiers.dbf, C_MfrPar.dbf).</translation>
    </message>
    <message>
        <source>--range: </source>
        <translation>--range: </translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 потребує значення</translation>
    </message>
    <message>
        <source>--give-up-after needs a whole number of 1 or more, not &quot;%1&quot;</source>
        <translation>--give-up-after потребує цілого числа, не меншого за 1, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--only takes goods, departments and params, not &quot;%1&quot;</source>
        <translation>--only приймає goods, departments і params, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--range needs FIRST-LAST with 1 &lt;= FIRST &lt;= LAST, not &quot;%1&quot;</source>
        <translation>--range потребує FIRST-LAST, де 1 &lt;= FIRST &lt;= LAST, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команду не задано</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>невідома команда &quot;%1&quot;</translation>
    </message>
    <message>
        <source>identify takes no arguments</source>
        <translation>identify не приймає аргументів</translation>
    </message>
    <message>
        <source>report takes one of 501, 502, 503, 510</source>
        <translation>report приймає одне з: 501, 502, 503, 510</translation>
    </message>
    <message>
        <source>%1 takes one folder</source>
        <translation>%1 приймає одну папку</translation>
    </message>
    <message>
        <source>%1 belongs to %2</source>
        <translation>%1 використовується лише з %2</translation>
    </message>
    <message>
        <source>print needs --pdf OUT, the file to write</source>
        <translation>print потребує --pdf OUT (файл для запису)</translation>
    </message>
    <message>
        <source>print takes one --only part: goods, departments or params</source>
        <translation>print приймає в --only лише одну частину: goods, departments або params</translation>
    </message>
    <message>
        <source>%1 needs --goods FILE and/or --departments FILE</source>
        <translation>%1 потребує --goods FILE та/або --departments FILE</translation>
    </message>
    <message>
        <source>Listings written to %1.</source>
        <translation>Переліки записано в %1.</translation>
    </message>
    <message>
        <source>--port and --ports cannot be given together</source>
        <translation>--port і --ports не можна задавати разом</translation>
    </message>
    <message>
        <source>--port &quot;%1&quot; has an empty entry</source>
        <translation>--port &quot;%1&quot; містить порожній елемент</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 задано двічі</translation>
    </message>
    <message>
        <source>--ports: cannot read %1: %2</source>
        <translation>--ports: не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>--ports: %1 names no port</source>
        <translation>--ports: у %1 не вказано жодного порту</translation>
    </message>
    <message>
        <source>several ports are for identify, read, write and report, not %1</source>
        <translation>кілька портів можна задати для identify, read, write і report, а не для %1</translation>
    </message>
    <message>
        <source>--jobs needs a whole number of 1 or more, not &quot;%1&quot;</source>
        <translation>--jobs потребує цілого числа, не меншого за 1, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>-&gt; No (several registers at once: no question is asked; --yes answers Yes)</source>
        <translation>-&gt; Ні (кілька ЕККА одночасно: питання не ставляться; --yes відповідає на них Так)</translation>
    </message>
    <message>
        <source>Another register of this run has the factory number %1: this one&apos;s data set goes to %2.</source>
        <translation>Інший ЕККА цього запуску має заводський номер %1: набір даних цього ЕККА зберігається в %2.</translation>
    </message>
    <message>
        <source>--lang takes ru, uk or en, not &quot;%1&quot;</source>
        <translation>--lang приймає ru, uk або en, а не &quot;%1&quot;</translation>
    </message>
    <message>
        <source>TILLWRIGHT_LANG=%1 is not ru, uk or en; the language follows the system&apos;s.</source>
        <translation>TILLWRIGHT_LANG=%1 - не ru, uk і не en; мову вибрано за системою.</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>-&gt; Yes (--yes)</source>
        <translation>-&gt; Так (--yes)</translation>
    </message>
    <message>
        <source>-&gt; No (no terminal to ask; --yes answers Yes)</source>
        <translation>-&gt; Ні (немає термінала, щоб спитати; --yes відповідає Так)</translation>
    </message>
    <message>
        <source>[y/N] </source>
        <translation>[т/Н] </translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Connect as the connect button does and print what the register is: port, speed, version,
model, number, fiscalized (yes|no) and due (the owed reports 501, 502, 503 and 510,
space-separated).</source>
        <translation>Підключитися, як кнопка &quot;Встановити з&apos;єднання&quot;, і вивести, що це за ЕККА: port, speed,
version, model, number, fiscalized (yes|no) і due (незняті звіти 501, 502, 503 і 510
через пробіл).</translation>
    </message>
    <message>
        <source>Have the register print its report N (501, 502, 503 or 510; 510 is not sent to the
models 600.01, and 600.04 before version 64-02).</source>
        <translation>Надрукувати на ЕККА його звіт N (501, 502, 503 або 510; 510 не надсилається
моделям 600.01, а також 600.04 до версії 64-02).</translation>
    </message>
    <message>
        <source>Read everything (parameters, messages, cashiers, factory settings, departments, goods
1..ART_QNT) and save it as a data set in DIR (created when missing), optionally in the
OEM code page 866. With --only, read just those parts (params: parameters, messages,
cashiers and factory settings) into the data set DIR already holds and save it whole.</source>
        <translation>Зчитати все (параметри, повідомлення, касирів, заводські установки, відділи, товари
1..ART_QNT) і зберегти як набір даних у DIR (створюється, якщо її немає), за потреби в
кодовій сторінці OEM 866. З --only зчитати лише ці частини (params: параметри, повідомлення,
касири й заводські установки) в наявний у DIR набір даних і зберегти його повністю.</translation>
    </message>
    <message>
        <source>Load the data set in DIR and write it (everything by default; goods range by default the
loaded bounds), verifying every write by reading it back and printing every difference.</source>
        <translation>Завантажити набір даних із DIR і записати його (типово все; діапазон товарів типово в межах
завантажених), перевіряючи кожен запис зворотним зчитуванням і виводячи кожну розбіжність.</translation>
    </message>
    <message>
        <source>Render the listings of the data set in DIR into the PDF file OUT, without a register: all
six by default (factory settings, parameters, messages, cashiers, departments, goods);
params is the first four. The register&apos;s number comes from the data set, the date is
today&apos;s.</source>
        <translation>Вивести переліки набору даних із DIR у PDF-файл OUT, без ЕККА:
типово всі шість (заводські установки, параметри, повідомлення,
касири, відділи, товари); params — це перші чотири. Номер ЕККА
береться з набору даних, дата — сьогоднішня.</translation>
    </message>
    <message>
        <source>Write the goods and/or departments of the data set in DIR into CSV files: UTF-8, a header
row of the field names, &quot;,&quot; between fields, numbers with &quot;.&quot;.</source>
        <translation>Записати товари та/або відділи набору даних із DIR у CSV-файли: UTF-8, рядок заголовка з
іменами полів, &quot;,&quot; між полями, числа з &quot;.&quot;.</translation>
    </message>
    <message>
        <source>Replace the goods and/or departments of the data set in DIR by those of CSV files (UTF-8
or Windows-1251; &quot;;&quot;, &quot;,&quot; or tab; decimal comma or point; columns by field name).
Every value is checked; with any error nothing is changed and every error is listed
with its row and column. The data set is saved whole or not at all.</source>
        <translation>Замінити товари та/або відділи набору даних у DIR даними з CSV-файлів (UTF-8 або
Windows-1251; &quot;;&quot;, &quot;,&quot; або табуляція; десяткова кома чи крапка; стовпці за іменами полів).
Кожне значення перевіряється; за будь-якої помилки нічого не змінюється, а кожну помилку
виводять із номером рядка й стовпця. Набір даних зберігається або повністю, або ніяк.</translation>
    </message>
    <message>
        <source>try only this port: N for COMN (1..18), or a network serial server,
rfc2217://HOST:PORT or tcp://HOST:PORT[?speed=N] (see below); without
it COM1..COM8 are scanned; several, comma-separated (1,2,5): one
register on each (see below)</source>
        <translation>пробувати лише цей порт: N для COMN (1..18) або мережевий сервер
послідовного порту, rfc2217://HOST:PORT чи tcp://HOST:PORT[?speed=N]
(див. нижче); без нього перебираються COM1..COM8; кілька через кому
(1,2,5): по одному ЕККА на кожному (див. нижче)</translation>
    </message>
    <message>
        <source>the ports of several registers, one a line as --port takes it
(blank lines and &quot;#&quot; comments are skipped)</source>
        <translation>порти кількох ЕККА, по одному в рядку, як їх приймає --port
(порожні рядки й коментарі &quot;#&quot; пропускаються)</translation>
    </message>
    <message>
        <source>with several ports, work with at most N registers at a time
(default: all of them)</source>
        <translation>за кількох портів працювати одночасно не більше ніж з N ЕККА
(типово: з усіма)</translation>
    </message>
    <message>
        <source>when the register stops answering, the program asks whether to go on;
answer Yes to the first K-1 such questions and No to the K-th (default 3)</source>
        <translation>коли ЕККА перестає відповідати, програма питає, чи продовжувати;
відповісти Так на перші K-1 таких питань і Ні на K-те (типово 3)</translation>
    </message>
    <message>
        <source>record every byte to and from the register, with the port and speed
changes of the scan, into FILE (appended; TILLWRIGHT_TRACE does the same)</source>
        <translation>записувати кожен байт до ЕККА і від нього, разом зі змінами порту й швидкості
під час пошуку, у FILE (дописується; TILLWRIGHT_TRACE робить те саме)</translation>
    </message>
    <message>
        <source>answer Yes to every confirmation</source>
        <translation>відповідати Так на кожен запит підтвердження</translation>
    </message>
    <message>
        <source>show the scan and the program&apos;s status lines on standard error</source>
        <translation>показувати пошук і рядки стану програми в стандартному потоці помилок</translation>
    </message>
    <message>
        <source>show the help (of a command: COMMAND --help)</source>
        <translation>показати довідку (для команди: COMMAND --help)</translation>
    </message>
    <message>
        <source>show the program&apos;s version</source>
        <translation>показати версію програми</translation>
    </message>
    <message>
        <source>save the data set in the OEM code page 866</source>
        <translation>зберегти набір даних у кодовій сторінці OEM 866</translation>
    </message>
    <message>
        <source>read, write: goods, departments and params, comma-separated;
print: one of them</source>
        <translation>read, write: goods, departments і params через кому;
print: одне з них</translation>
    </message>
    <message>
        <source>the articles F to T of the goods</source>
        <translation>артикули товарів від F до T</translation>
    </message>
    <message>
        <source>read the goods of the range and the departments first, then program and
verify only those that differ (nothing when none does)</source>
        <translation>спочатку зчитати товари діапазону й відділи, потім запрограмувати та
перевірити лише ті, що відрізняються (нічого, якщо таких немає)</translation>
    </message>
    <message>
        <source>the goods CSV file</source>
        <translation>CSV-файл товарів</translation>
    </message>
    <message>
        <source>the departments CSV file</source>
        <translation>CSV-файл відділів</translation>
    </message>
    <message>
        <source>the PDF file to write (replaced whole)</source>
        <translation>PDF-файл для запису (замінюється повністю)</translation>
    </message>
    <message>
        <source>Usage: tillwright-cli [OPTIONS] COMMAND [ARGS]

Talks to a VELT-500.xx / VELT-600.xx cash register over a serial line, without a window.

Commands (tillwright-cli COMMAND --help tells more):
</source>
        <translation>Використання: tillwright-cli [OPTIONS] COMMAND [ARGS]

Працює з касовим апаратом VELT-500.xx / VELT-600.xx через послідовну лінію, без вікна.

Команди (докладніше: tillwright-cli COMMAND --help):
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
COMn — це пристрій, указаний у змінній середовища TILLWRIGHT_COMn, інакше /dev/ttyS&lt;n-1&gt;.
До ЕККА за мережевим сервером послідовного порту (ser2net тощо) звертаються за його
адресою, у --port або в TILLWRIGHT_COMn: rfc2217://HOST:PORT (RFC 2217: під час пошуку
кожна швидкість встановлюється на лінії сервера) або tcp://HOST:PORT?speed=N (чистий TCP:
лінія сервера працює на своїй швидкості N, типово 9600, і пробується лише ця швидкість).
TILLWRIGHT_HOME=DIR робить робочою папкою DIR/CURRENT; без неї використовується окрема
тимчасова папка, тож команда може працювати, поки віконна програма тримає свої таблиці.

Без --yes підтвердження (наприклад, друк незнятих звітів перед зміною шапки чека чи
податків) запитуються в терміналі, а якщо термінала немає, на них відповідається Ні.

Кілька ЕККА (identify, read, write, report): --port 1,2,5 або --ports FILE виконує команду
на всіх ЕККА одночасно, кожен в окремому потоці й власній робочій папці (також із
TILLWRIGHT_HOME), не більше --jobs водночас; збій одного не зупиняє інших. read DIR
зберігає набір даних кожного ЕККА в DIR/NUMBER, де NUMBER — його заводський номер (символи,
неприпустимі в імені папки, стають &quot;_&quot;); повторний у запуску номер іде в DIR/NUMBER-port-P,
де P — порт. write DIR перевіряє, що набір даних із DIR завантажується, і записує його в
кожен ЕККА. --trace FILE пише протокол кожного ЕККА у FILE-port-P. Підтвердження не
запитуються: відповідь Ні, якщо --yes не відповідає Так. Перебіг: рядок на кожен ЕККА в
стандартному потоці помилок, у терміналі оновлюваний на місці, інакше рядок на кожен крок.
Наприкінці під &quot;== PORT ==&quot; іде виведення кожного ЕККА (його повідомлення в потоці помилок
починаються з &quot;PORT: &quot;), потім таблиця: порт, заводський номер, результат і час.

Код завершення: 0 — виконано (і перевірено); 1 — частина не вдалася або ЕККА перестав
відповідати й на питання відповіли Ні; 2 — неправильні аргументи, ЕККА не знайдено або
ЕККА невідомої версії; 3 — перевірка виявила розбіжності. За кількох ЕККА — найгірший з
їхніх кодів, за тим, як далеко просунувся ЕККА: 2 (найгірший), потім 1, потім 3, потім 0.
</translation>
    </message>
    <message>
        <source>
Options:
</source>
        <translation>
Опції:
</translation>
    </message>
    <message>
        <source>Usage: tillwright-cli [OPTIONS] </source>
        <translation>Використання: tillwright-cli [OPTIONS] </translation>
    </message>
    <message>
        <source>
Options of %1:
</source>
        <translation>
Опції %1:
</translation>
    </message>
    <message>
        <source>
Options of every command:
</source>
        <translation>
Опції всіх команд:
</translation>
    </message>
    <message>
        <source>the language of the messages: ru, uk or en (TILLWRIGHT_LANG does the
same; without either, the system&apos;s language: Ukrainian, English, else Russian)</source>
        <translation>мова повідомлень: ru, uk або en (TILLWRIGHT_LANG робить те саме;
без жодного з них - мова системи: українська, англійська, інакше російська)</translation>
    </message>
</context>
<context>
    <name>CommandLineSummary</name>
    <message>
        <source>PORT</source>
        <translation>ПОРТ</translation>
    </message>
    <message>
        <source>NUMBER</source>
        <translation>НОМЕР</translation>
    </message>
    <message>
        <source>OUTCOME</source>
        <translation>РЕЗУЛЬТАТ</translation>
    </message>
    <message>
        <source>TIME</source>
        <translation>ЧАС</translation>
    </message>
    <message>
        <source>DATA SET</source>
        <translation>НАБІР ДАНИХ</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>done</source>
        <translation>виконано</translation>
    </message>
    <message>
        <source>differences</source>
        <translation>розбіжності</translation>
    </message>
    <message>
        <source>stopped answering</source>
        <translation>не відповідає</translation>
    </message>
    <message>
        <source>declined</source>
        <translation>відхилено</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>не вдалося</translation>
    </message>
    <message>
        <source>no register</source>
        <translation>немає ЕККА</translation>
    </message>
    <message>
        <source>unknown version</source>
        <translation>невідома версія</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>очікування</translation>
    </message>
    <message>
        <source>starting</source>
        <translation>запуск</translation>
    </message>
</context>
<context>
    <name>CsvFiles</name>
    <message>
        <source>Строка %1, столбец %2 (%3): %4</source>
        <translation>Рядок %1, стовпець %2 (%3): %4</translation>
    </message>
    <message>
        <source>Строка %1: %2</source>
        <translation>Рядок %1: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл %1: %2</source>
        <translation>Не вдалося прочитати файл %1: %2</translation>
    </message>
    <message>
        <source>Файл %1 слишком велик для таблицы (больше %2 МБ)</source>
        <translation>Файл %1 занадто великий для таблиці (понад %2 МБ)</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Не вдалося записати файл %1: %2</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: байты не в кодировке UTF-8 и не в Windows-1251</source>
        <translation>Рядок %1, стовпець %2: байти не в кодуванні UTF-8 і не в Windows-1251</translation>
    </message>
    <message>
        <source>Строка %1, столбец %2: кавычка поля не закрыта до конца файла</source>
        <translation>Рядок %1, стовпець %2: лапки поля не закрито до кінця файлу</translation>
    </message>
    <message>
        <source>В файле нет строки заголовка с именами полей</source>
        <translation>У файлі немає рядка заголовка з іменами полів</translation>
    </message>
    <message>
        <source>В заголовке нет обязательных столбцов: %1</source>
        <translation>У заголовку немає обов&apos;язкових стовпців: %1</translation>
    </message>
    <message>
        <source>Столбец %1 (%2) повторяет столбец %3</source>
        <translation>Стовпець %1 (%2) повторює стовпець %3</translation>
    </message>
    <message>
        <source>Пропущены неизвестные столбцы: %1</source>
        <translation>Пропущено невідомі стовпці: %1</translation>
    </message>
    <message>
        <source>не число: &quot;%1&quot;</source>
        <translation>не число: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>больше %1 знаков после запятой: &quot;%2&quot;</source>
        <translation>більше %1 знаків після коми: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>символы, которых нет в кодировке ЭККА (Windows-1251): &quot;%1&quot;</source>
        <translation>символи, яких немає в кодуванні ЕККА (Windows-1251): &quot;%1&quot;</translation>
    </message>
    <message>
        <source>штрих-код из одних цифр ожидается: &quot;%1&quot;</source>
        <translation>очікується штрих-код лише з цифр: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>ожидается &quot;+&quot; или пусто: &quot;%1&quot;</source>
        <translation>очікується &quot;+&quot; або порожньо: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 %2 уже есть в строке %3</source>
        <translation>%1 %2 уже є в рядку %3</translation>
    </message>
    <message>
        <source>%1 вне диапазона 1..%2: %3</source>
        <translation>%1 поза діапазоном 1..%2: %3</translation>
    </message>
    <message>
        <source>налоговой группы &quot;%1&quot; нет в ЭККА (есть: %2)</source>
        <translation>податкової групи &quot;%1&quot; немає в ЕККА (є: %2)</translation>
    </message>
    <message>
        <source>... и еще ошибок: %1</source>
        <translation>... і ще помилок: %1</translation>
    </message>
    <message>
        <source>Таблица не изменена.</source>
        <translation>Таблицю не змінено.</translation>
    </message>
    <message>
        <source>Из файла %1 загружено записей: %2 (кодировка %3, разделитель %4)</source>
        <translation>З файлу %1 завантажено записів: %2 (кодування %3, роздільник %4)</translation>
    </message>
    <message>
        <source>В файл %1 выгружено записей: %2</source>
        <translation>У файл %1 вивантажено записів: %2</translation>
    </message>
    <message>
        <source>Таблица не открыта: нет данных для выгрузки</source>
        <translation>Таблицю не відкрито: немає даних для вивантаження</translation>
    </message>
    <message>
        <source>Артикул</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Отдел</source>
        <translation>Відділ</translation>
    </message>
    <message>
        <source>табуляция</source>
        <translation>табуляція</translation>
    </message>
</context>
<context>
    <name>DataSetFolders</name>
    <message>
        <source>Не определена папка для сохранения данных<byte value="xd"/><byte value="xd"/>Определить папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation>Не визначено папку для збереження даних<byte value="xd"/><byte value="xd"/>Визначити папку:   2-ге клацання в полі &lt;шлях до папки&gt;</translation>
    </message>
    <message>
        <source>Не создана папка для сохранения данных<byte value="xd"/><byte value="xd"/>Создать папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation>Не створено папку для збереження даних<byte value="xd"/><byte value="xd"/>Створити папку:   2-ге клацання в полі &lt;шлях до папки&gt;</translation>
    </message>
    <message>
        <source>Вы не подготовили данные для сохранения:</source>
        <translation>Ви не підготували дані для збереження:</translation>
    </message>
    <message>
        <source>- нет данных о товарах</source>
        <translation>- немає даних про товари</translation>
    </message>
    <message>
        <source>- нет данных об отделах</source>
        <translation>- немає даних про відділи</translation>
    </message>
    <message>
        <source>- нет данных о параметрах ЭККА</source>
        <translation>- немає даних про параметри ЕККА</translation>
    </message>
    <message>
        <source>- нет данных о сообщениях на чеке</source>
        <translation>- немає даних про повідомлення на чеку</translation>
    </message>
    <message>
        <source>- нет данных о кассирах</source>
        <translation>- немає даних про касирів</translation>
    </message>
    <message>
        <source>- нет данных о заводских установках ЭККА</source>
        <translation>- немає даних про заводські установки ЕККА</translation>
    </message>
    <message>
        <source>данные об отделах --&gt; в папку</source>
        <translation>дані про відділи --&gt; в папку</translation>
    </message>
    <message>
        <source>данные о товарах --&gt; в папку</source>
        <translation>дані про товари --&gt; в папку</translation>
    </message>
    <message>
        <source>данные о сообщениях --&gt; в папку</source>
        <translation>дані про повідомлення --&gt; в папку</translation>
    </message>
    <message>
        <source>данные о кассирах --&gt; в папку</source>
        <translation>дані про касирів --&gt; в папку</translation>
    </message>
    <message>
        <source>данные о заводских установках --&gt; в папку</source>
        <translation>дані про заводські установки --&gt; в папку</translation>
    </message>
    <message>
        <source>данные о параметрах ЭККА --&gt; в папку</source>
        <translation>дані про параметри ЕККА --&gt; в папку</translation>
    </message>
    <message>
        <source>Не удается записать данные об отделах</source>
        <translation>Не вдається записати дані про відділи</translation>
    </message>
    <message>
        <source>Не удается записать данные о товарах</source>
        <translation>Не вдається записати дані про товари</translation>
    </message>
    <message>
        <source>Не удается записать данные о сообщениях на чеке</source>
        <translation>Не вдається записати дані про повідомлення на чеку</translation>
    </message>
    <message>
        <source>Не удается записать информацию о кассирах</source>
        <translation>Не вдається записати інформацію про касирів</translation>
    </message>
    <message>
        <source>Не удается записать информацию о заводских установках</source>
        <translation>Не вдається записати інформацію про заводські установки</translation>
    </message>
    <message>
        <source>Не удается записать данные о параметрах ЭККА</source>
        <translation>Не вдається записати дані про параметри ЕККА</translation>
    </message>
    <message>
        <source>в папку </source>
        <translation>в папку </translation>
    </message>
    <message>
        <source>OEM-данные успешно записаны в папку</source>
        <translation>OEM-дані успішно записано в папку</translation>
    </message>
    <message>
        <source>данные успешно записаны в папку</source>
        <translation>дані успішно записано в папку</translation>
    </message>
    <message>
        <source>Не выбрана папка с исходными данными<byte value="xd"/><byte value="xd"/>Выберите папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation>Не вибрано папку з вихідними даними<byte value="xd"/><byte value="xd"/>Виберіть папку:   2-ге клацання в полі &lt;шлях до папки&gt;</translation>
    </message>
    <message>
        <source>Папка с исходными данными - не существует<byte value="xd"/><byte value="xd"/>Выберите папку:   2-й щелчок в поле &lt;путь к папке&gt;</source>
        <translation>Папка з вихідними даними - не існує<byte value="xd"/><byte value="xd"/>Виберіть папку:   2-ге клацання в полі &lt;шлях до папки&gt;</translation>
    </message>
    <message>
        <source>В папке с исходными данными нет файлов:</source>
        <translation>У папці з вихідними даними немає файлів:</translation>
    </message>
    <message>
        <source>C_goods.dbf  - данные о товарах</source>
        <translation>C_goods.dbf  - дані про товари</translation>
    </message>
    <message>
        <source>C_dept.dbf   - данные об отделах</source>
        <translation>C_dept.dbf   - дані про відділи</translation>
    </message>
    <message>
        <source>C_param.dbf   -  общие параметры ЭККА</source>
        <translation>C_param.dbf   -  загальні параметри ЕККА</translation>
    </message>
    <message>
        <source>C_mesg.dbf    - сообщения ЭККА</source>
        <translation>C_mesg.dbf    - повідомлення ЕККА</translation>
    </message>
    <message>
        <source>C_cashiers.dbf    - информация о кассирах</source>
        <translation>C_cashiers.dbf    - інформація про касирів</translation>
    </message>
    <message>
        <source>C_MfrPar.dbf    - заводские установки ЭККА</source>
        <translation>C_MfrPar.dbf    - заводські установки ЕККА</translation>
    </message>
    <message>
        <source>C_param.dbf   - общие параметры ЭККА</source>
        <translation>C_param.dbf   - загальні параметри ЕККА</translation>
    </message>
    <message>
        <source>C_cashiers.dbf    - кассиры ЭККА</source>
        <translation>C_cashiers.dbf    - касири ЕККА</translation>
    </message>
    <message>
        <source>считываются данные из папки</source>
        <translation>зчитуються дані з папки</translation>
    </message>
    <message>
        <source>из папки считываются товары</source>
        <translation>з папки зчитуються товари</translation>
    </message>
    <message>
        <source>из папки считываются отделы</source>
        <translation>з папки зчитуються відділи</translation>
    </message>
    <message>
        <source>из папки считываются параметры</source>
        <translation>з папки зчитуються параметри</translation>
    </message>
    <message>
        <source>из папки считываются сообщения</source>
        <translation>з папки зчитуються повідомлення</translation>
    </message>
    <message>
        <source>из папки считываются кассиры</source>
        <translation>з папки зчитуються касири</translation>
    </message>
    <message>
        <source>из папки считываются заводские установки</source>
        <translation>з папки зчитуються заводські установки</translation>
    </message>
    <message>
        <source>Не удалось прочитать исходные данные:</source>
        <translation>Не вдалося прочитати вихідні дані:</translation>
    </message>
    <message>
        <source>данные успешно считаны из папки</source>
        <translation>дані успішно зчитано з папки</translation>
    </message>
    <message>
        <source>Max-допустимое к-во: </source>
        <translation>Max-допустима к-ть: </translation>
    </message>
    <message>
        <source>Не удается поместить файл %1 в папку %2</source>
        <translation>Не вдається помістити файл %1 у папку %2</translation>
    </message>
    <message>
        <source>В папку сейчас сохраняет данные другая программа:<byte value="xd"/></source>
        <translation>У папку зараз зберігає дані інша програма:<byte value="xd"/></translation>
    </message>
    <message>
        <source>Данные в папке не изменены.</source>
        <translation>Дані в папці не змінено.</translation>
    </message>
    <message>
        <source>Поле &quot;%1&quot; содержит не число: &quot;%2&quot;<byte value="xd"/><byte value="xd"/>Данные не сохранены.</source>
        <translation>Поле &quot;%1&quot; містить не число: &quot;%2&quot;<byte value="xd"/><byte value="xd"/>Дані не збережено.</translation>
    </message>
</context>
<context>
    <name>DataTables</name>
    <message>
        <source>Невозможно установить полный доступ к рабочей папке:</source>
        <translation>Неможливо встановити повний доступ до робочої папки:</translation>
    </message>
    <message>
        <source>Повторите инсталляцию данной программы</source>
        <translation>Повторіть інсталяцію цієї програми</translation>
    </message>
    <message>
        <source>и установите доступ на запись для папки инсталляции</source>
        <translation>і встановіть доступ на запис для папки інсталяції</translation>
    </message>
    <message>
        <source>Отсутствует доступ на запись для DBF-файла:</source>
        <translation>Відсутній доступ на запис для DBF-файлу:</translation>
    </message>
    <message>
        <source>Goods.dbf   - данные о товарах</source>
        <translation>Goods.dbf   - дані про товари</translation>
    </message>
    <message>
        <source>Goods_control.dbf   - данные о товарах</source>
        <translation>Goods_control.dbf   - дані про товари</translation>
    </message>
    <message>
        <source>Dept.dbf   - данные об отделах</source>
        <translation>Dept.dbf   - дані про відділи</translation>
    </message>
    <message>
        <source>Dept_control.dbf   - данные об отделах</source>
        <translation>Dept_control.dbf   - дані про відділи</translation>
    </message>
    <message>
        <source>Mesg.dbf   - сообщения на чеке</source>
        <translation>Mesg.dbf   - повідомлення на чеку</translation>
    </message>
    <message>
        <source>Mesg_control.dbf   - сообщения на чеке</source>
        <translation>Mesg_control.dbf   - повідомлення на чеку</translation>
    </message>
    <message>
        <source>Param923.dbf   - параметры ЭККА</source>
        <translation>Param923.dbf   - параметри ЕККА</translation>
    </message>
    <message>
        <source>Param923_control.dbf   - параметры ЭККА</source>
        <translation>Param923_control.dbf   - параметри ЕККА</translation>
    </message>
    <message>
        <source>cashiers.dbf   - информация о кассирах</source>
        <translation>cashiers.dbf   - інформація про касирів</translation>
    </message>
    <message>
        <source>cashiers_control.dbf   - информация о кассирах</source>
        <translation>cashiers_control.dbf   - інформація про касирів</translation>
    </message>
    <message>
        <source>MFR_param.dbf   - параметры ЭККА</source>
        <translation>MFR_param.dbf   - параметри ЕККА</translation>
    </message>
    <message>
        <source>MFR_param_control.dbf   - параметры ЭККА</source>
        <translation>MFR_param_control.dbf   - параметри ЕККА</translation>
    </message>
    <message>
        <source>(данные из ЭККА)</source>
        <translation>(дані з ЕККА)</translation>
    </message>
    <message>
        <source>(данные из папки)</source>
        <translation>(дані з папки)</translation>
    </message>
    <message>
        <source>(новые данные)</source>
        <translation>(нові дані)</translation>
    </message>
    <message>
        <source>Допустимое значение артикула: 1 - </source>
        <translation>Допустиме значення артикула: 1 - </translation>
    </message>
    <message>
        <source>Допустимое значение: 1 - </source>
        <translation>Допустиме значення: 1 - </translation>
    </message>
    <message>
        <source>Допустимое значение цены:   0 - 9999999.99</source>
        <translation>Допустиме значення ціни:   0 - 9999999.99</translation>
    </message>
    <message>
        <source>Поле %1 таблицы %2 имеет тип &quot;%3&quot;, не подходящий для этой таблицы.</source>
        <translation>Поле %1 таблиці %2 має тип &quot;%3&quot;, що не підходить для цієї таблиці.</translation>
    </message>
    <message>
        <source>Для таблицы %1 не задан файл.</source>
        <translation>Для таблиці %1 не задано файл.</translation>
    </message>
    <message>
        <source>Ошибка в файле таблицы %1:</source>
        <translation>Помилка у файлі таблиці %1:</translation>
    </message>
    <message>
        <source>Таблица %1 не открыта.</source>
        <translation>Таблицю %1 не відкрито.</translation>
    </message>
    <message>
        <source>Таблицу %1 можно очистить только при монопольном доступе.</source>
        <translation>Таблицю %1 можна очистити лише за монопольного доступу.</translation>
    </message>
    <message>
        <source>В таблице %1 нет записей.</source>
        <translation>У таблиці %1 немає записів.</translation>
    </message>
    <message>
        <source>В таблице %1 нет записи №%2.</source>
        <translation>У таблиці %1 немає запису №%2.</translation>
    </message>
    <message>
        <source>Запись таблицы %1 редактируется: сначала сохраните или отмените ее.</source>
        <translation>Запис таблиці %1 редагується: спочатку збережіть або скасуйте його.</translation>
    </message>
    <message>
        <source>В таблице %1 нет поля %2.</source>
        <translation>У таблиці %1 немає поля %2.</translation>
    </message>
    <message>
        <source>В таблице %1 нет текстового поля %2.</source>
        <translation>У таблиці %1 немає текстового поля %2.</translation>
    </message>
    <message>
        <source>Значение поля %1 длиннее %2 символов.</source>
        <translation>Значення поля %1 довше за %2 символів.</translation>
    </message>
    <message>
        <source>Таблица %1 не в режиме редактирования.</source>
        <translation>Таблиця %1 не в режимі редагування.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; - недопустимое значение для поля %2.</source>
        <translation>&quot;%1&quot; - неприпустиме значення для поля %2.</translation>
    </message>
    <message>
        <source>Недопустимое значение для поля %1.</source>
        <translation>Неприпустиме значення для поля %1.</translation>
    </message>
    <message>
        <source>Значение %1 не помещается в поле %2.</source>
        <translation>Значення %1 не вміщується в поле %2.</translation>
    </message>
    <message>
        <source>Значение не помещается в поле %1.</source>
        <translation>Значення не вміщується в поле %1.</translation>
    </message>
    <message>
        <source>Длину поля %1 можно менять только у закрытой таблицы.</source>
        <translation>Довжину поля %1 можна змінювати лише в закритій таблиці.</translation>
    </message>
    <message>
        <source>Недопустимая длина %1 для поля %2.</source>
        <translation>Неприпустима довжина %1 для поля %2.</translation>
    </message>
    <message>
        <source>Ограничение поля %1 можно менять только у закрытой таблицы.</source>
        <translation>Обмеження поля %1 можна змінювати лише в закритій таблиці.</translation>
    </message>
</context>
<context>
    <name>DbaseFiles</name>
    <message>
        <source>Файл слишком короткий для таблицы dBase (%1 байт).</source>
        <translation>Файл занадто короткий для таблиці dBase (%1 байт).</translation>
    </message>
    <message>
        <source>Файл не является таблицей dBase III (байт версии 0x%1).</source>
        <translation>Файл не є таблицею dBase III (байт версії 0x%1).</translation>
    </message>
    <message>
        <source>Длина заголовка таблицы (%1) не соответствует файлу (%2 байт).</source>
        <translation>Довжина заголовка таблиці (%1) не відповідає файлу (%2 байт).</translation>
    </message>
    <message>
        <source>Описание полей выходит за пределы заголовка таблицы.</source>
        <translation>Опис полів виходить за межі заголовка таблиці.</translation>
    </message>
    <message>
        <source>Поле №%1 таблицы не имеет имени.</source>
        <translation>Поле №%1 таблиці не має імені.</translation>
    </message>
    <message>
        <source>Поле %1 имеет неизвестный тип &quot;%2&quot;.</source>
        <translation>Поле %1 має невідомий тип &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Поле %1 имеет нулевую длину.</source>
        <translation>Поле %1 має нульову довжину.</translation>
    </message>
    <message>
        <source>Поле %1: число знаков после запятой не меньше длины поля.</source>
        <translation>Поле %1: кількість знаків після коми не менша за довжину поля.</translation>
    </message>
    <message>
        <source>Поле %1 описано дважды.</source>
        <translation>Поле %1 описано двічі.</translation>
    </message>
    <message>
        <source>Таблица не содержит ни одного поля.</source>
        <translation>Таблиця не містить жодного поля.</translation>
    </message>
    <message>
        <source>Длина записи в заголовке (%1) не равна сумме длин полей (%2).</source>
        <translation>Довжина запису в заголовку (%1) не дорівнює сумі довжин полів (%2).</translation>
    </message>
    <message>
        <source>В заголовке указано %1 записей, а в файле их не более %2.</source>
        <translation>У заголовку вказано записів: %1, а у файлі їх не більше %2.</translation>
    </message>
    <message>
        <source>Запись %1 имеет неверный признак удаления.</source>
        <translation>Запис %1 має неправильну ознаку видалення.</translation>
    </message>
    <message>
        <source>Внутренняя ошибка: длина записи не совпадает с заголовком.</source>
        <translation>Внутрішня помилка: довжина запису не збігається із заголовком.</translation>
    </message>
    <message>
        <source>Ошибка записи таблицы: %1</source>
        <translation>Помилка запису таблиці: %1</translation>
    </message>
</context>
<context>
    <name>DepartmentsExchange</name>
    <message>
        <source>из ЭККА считываются отделы</source>
        <translation>з ЕККА зчитуються відділи</translation>
    </message>
    <message>
        <source>   Отображаемые данные об отделах<byte value="xd"/>будут перекрыты считываемыми данными!<byte value="xd"/><byte value="xd"/>             Продолжить?</source>
        <translation>   Показані дані про відділи<byte value="xd"/>будуть перезаписані зчитаними даними!<byte value="xd"/><byte value="xd"/>             Продовжити?</translation>
    </message>
    <message>
        <source>Данные об отделах успешно считаны из ЭККА</source>
        <translation>Дані про відділи успішно зчитано з ЕККА</translation>
    </message>
    <message>
        <source>Данные об отделах считаны из ЭККА с ошибками</source>
        <translation>Дані про відділи зчитано з ЕККА з помилками</translation>
    </message>
    <message>
        <source>в ЭККА записываются отделы</source>
        <translation>в ЕККА записуються відділи</translation>
    </message>
    <message>
        <source>в ЭККА записывается отдел </source>
        <translation>в ЕККА записується відділ </translation>
    </message>
    <message>
        <source>Данные об отделах успешно записаны в ЭККА</source>
        <translation>Дані про відділи успішно записано в ЕККА</translation>
    </message>
    <message>
        <source>№ отд. = </source>
        <translation>№ відд. = </translation>
    </message>
    <message>
        <source>Ошибка записи &quot;№ отд.&quot;</source>
        <translation>Помилка запису &quot;№ відд.&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Наименование отдела&quot;</source>
        <translation>Помилка запису &quot;Найменування відділу&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Цена&quot;</source>
        <translation>Помилка запису &quot;Ціна&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;1-я продажа&quot;</source>
        <translation>Помилка запису &quot;1-й продаж&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Налоговая группа&quot;</source>
        <translation>Помилка запису &quot;Податкова група&quot;</translation>
    </message>
    <message>
        <source>Запись отделов в ЭККА - прекращена</source>
        <translation>Запис відділів в ЕККА - припинено</translation>
    </message>
</context>
<context>
    <name>DepartmentsGrid</name>
    <message>
        <source>        Изменения возможны после выдачи отчетов: 501,502,503</source>
        <translation>        Зміни можливі після зняття звітів: 501,502,503</translation>
    </message>
    <message>
        <source>Возможные значения налоговой группы:  </source>
        <translation>Можливі значення податкової групи:  </translation>
    </message>
    <message>
        <source>№ отд</source>
        <translation>№ від</translation>
    </message>
    <message>
        <source>Наименование отдела</source>
        <translation>Найменування відділу</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>  1  пр</source>
        <translation>  1  пр</translation>
    </message>
    <message>
        <source>Нлг грп</source>
        <translation>Пдт грп</translation>
    </message>
    <message>
        <source>Продано на сумму</source>
        <translation>Продано на суму</translation>
    </message>
    <message>
        <source>Выплачено на сумму</source>
        <translation>Виплачено на суму</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Прежде чем считать из ЭККА данные</source>
        <translation>Перш ніж зчитати з ЕККА дані</translation>
    </message>
    <message>
        <source>Прежде чем записать в ЭККА данные</source>
        <translation>Перш ніж записати в ЕККА дані</translation>
    </message>
    <message>
        <source>установите с ЭККА связь</source>
        <translation>встановіть зв&apos;язок з ЕККА</translation>
    </message>
</context>
<context>
    <name>FactorySettings</name>
    <message>
        <source>Электронный журнал</source>
        <translation>Електронний журнал</translation>
    </message>
    <message>
        <source>Печать копии чека</source>
        <translation>Друк копії чека</translation>
    </message>
    <message>
        <source>Программируемая запятая в цене (810)</source>
        <translation>Програмована кома в ціні (810)</translation>
    </message>
    <message>
        <source>Программируемый список форм оплаты (620)</source>
        <translation>Програмований список форм оплати (620)</translation>
    </message>
    <message>
        <source>Программируемый список форм налога (608)</source>
        <translation>Програмований список форм податку (608)</translation>
    </message>
    <message>
        <source>Поддержка выплат</source>
        <translation>Підтримка виплат</translation>
    </message>
    <message>
        <source>Поддержка строк-комментария</source>
        <translation>Підтримка рядків-коментарів</translation>
    </message>
    <message>
        <source>Поддержка продаж по отделу</source>
        <translation>Підтримка продажу за відділом</translation>
    </message>
    <message>
        <source>Кодовая таблица</source>
        <translation>Кодова таблиця</translation>
    </message>
    <message>
        <source>Тип клавиатуры</source>
        <translation>Тип клавіатури</translation>
    </message>
    <message>
        <source>Длина номера ЭККА</source>
        <translation>Довжина номера ЕККА</translation>
    </message>
    <message>
        <source>Длина строки принтера</source>
        <translation>Довжина рядка принтера</translation>
    </message>
    <message>
        <source>Длина строки начального сообщения</source>
        <translation>Довжина рядка початкового повідомлення</translation>
    </message>
    <message>
        <source>Длина регистрационной строки</source>
        <translation>Довжина реєстраційного рядка</translation>
    </message>
    <message>
        <source>Длина строки конечного сообщения</source>
        <translation>Довжина рядка кінцевого повідомлення</translation>
    </message>
    <message>
        <source>Длина названия отдела</source>
        <translation>Довжина назви відділу</translation>
    </message>
    <message>
        <source>Длина названия товара</source>
        <translation>Довжина назви товару</translation>
    </message>
    <message>
        <source>Длина названия товара из ПК</source>
        <translation>Довжина назви товару з ПК</translation>
    </message>
    <message>
        <source>Длина имени кассира</source>
        <translation>Довжина імені касира</translation>
    </message>
    <message>
        <source>Количество строк начального сообщения</source>
        <translation>К-сть рядків початкового повідомлення</translation>
    </message>
    <message>
        <source>Количество регистрационных строк</source>
        <translation>Кількість реєстраційних рядків</translation>
    </message>
    <message>
        <source>Количество конечных сообщений</source>
        <translation>Кількість кінцевих повідомлень</translation>
    </message>
    <message>
        <source>Количество строк в конечном сообщении</source>
        <translation>К-сть рядків у кінцевому повідомленні</translation>
    </message>
    <message>
        <source>Количество десятичных разрядов в цене</source>
        <translation>Кількість десяткових розрядів у ціні</translation>
    </message>
    <message>
        <source>Кол-во десятичных разрядов в количестве</source>
        <translation>К-сть десяткових розрядів у кількості</translation>
    </message>
    <message>
        <source>Количество форм налогообложения</source>
        <translation>Кількість форм оподаткування</translation>
    </message>
    <message>
        <source>Количество налоговых групп</source>
        <translation>Кількість податкових груп</translation>
    </message>
    <message>
        <source>Количество форм оплаты</source>
        <translation>Кількість форм оплати</translation>
    </message>
    <message>
        <source>Количество отделов</source>
        <translation>Кількість відділів</translation>
    </message>
    <message>
        <source>Количество товаров</source>
        <translation>Кількість товарів</translation>
    </message>
    <message>
        <source>Количество кассиров</source>
        <translation>Кількість касирів</translation>
    </message>
    <message>
        <source>Список кодов налоговых групп</source>
        <translation>Список кодів податкових груп</translation>
    </message>
</context>
<context>
    <name>FieldConstraints</name>
    <message>
        <source>Ограничение поля %1 не читается: %2</source>
        <translation>Обмеження поля %1 не читається: %2</translation>
    </message>
    <message>
        <source>unexpected text at position %1</source>
        <translation>неочікуваний текст у позиції %1</translation>
    </message>
    <message>
        <source>unknown name %1</source>
        <translation>невідоме ім&apos;я %1</translation>
    </message>
    <message>
        <source>a number or the field name expected at position %1</source>
        <translation>у позиції %1 очікується число або ім&apos;я поля</translation>
    </message>
    <message>
        <source>unknown comparison &quot;%1&quot;</source>
        <translation>невідоме порівняння &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Файл</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Выгрузить товары в CSV...</source>
        <translation>Експорт товарів у CSV...</translation>
    </message>
    <message>
        <source>Выгрузить отделы в CSV...</source>
        <translation>Експорт відділів у CSV...</translation>
    </message>
    <message>
        <source>Загрузить товары из CSV...</source>
        <translation>Імпорт товарів з CSV...</translation>
    </message>
    <message>
        <source>Загрузить отделы из CSV...</source>
        <translation>Імпорт відділів з CSV...</translation>
    </message>
    <message>
        <source>Выгрузка в CSV</source>
        <translation>Експорт у CSV</translation>
    </message>
    <message>
        <source>Загрузка из CSV</source>
        <translation>Імпорт з CSV</translation>
    </message>
    <message>
        <source>CSV (*.csv *.txt);;Все файлы (*)</source>
        <translation>CSV (*.csv *.txt);;Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>FolderDialogs</name>
    <message>
        <source>Выбрать</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Создать</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Диск</source>
        <translation>Диск</translation>
    </message>
    <message>
        <source>Папки на диске</source>
        <translation>Папки на диску</translation>
    </message>
    <message>
        <source>Выбранная папка</source>
        <translation>Вибрана папка</translation>
    </message>
    <message>
        <source>Выбор папки с исходными данными</source>
        <translation>Вибір папки з вихідними даними</translation>
    </message>
    <message>
        <source>Необходимые данные</source>
        <translation>Необхідні дані</translation>
    </message>
    <message>
        <source>для программирования ЭККА</source>
        <translation>для програмування ЕККА</translation>
    </message>
    <message>
        <source>Данные</source>
        <translation>Дані</translation>
    </message>
    <message>
        <source>Файлы</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Товары</source>
        <translation>Товари</translation>
    </message>
    <message>
        <source>Отделы</source>
        <translation>Відділи</translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation>Повідомлення</translation>
    </message>
    <message>
        <source>Кассиры</source>
        <translation>Касири</translation>
    </message>
    <message>
        <source>Заводские уст-ки</source>
        <translation>Заводські уст-ки</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Файлы в выбранной папке</source>
        <translation>Файли у вибраній папці</translation>
    </message>
    <message>
        <source>Нет необходимых данных в выбранной папке</source>
        <translation>Немає необхідних даних у вибраній папці</translation>
    </message>
    <message>
        <source>Нельзя выбрать указанную папку<byte value="xd"/><byte value="xd"/>в папке нет необходимых данных для программирования ЭККА</source>
        <translation>Не можна вибрати вказану папку<byte value="xd"/><byte value="xd"/>у папці немає необхідних даних для програмування ЕККА</translation>
    </message>
    <message>
        <source>Создание или выбор папки для сохранения данных</source>
        <translation>Створення або вибір папки для збереження даних</translation>
    </message>
    <message>
        <source>Новая папка</source>
        <translation>Нова папка</translation>
    </message>
    <message>
        <source>можете ввести имя новой папки, указав путь</source>
        <translation>можете ввести ім&apos;я нової папки, вказавши шлях</translation>
    </message>
    <message>
        <source>Не удается создать папку</source>
        <translation>Не вдається створити папку</translation>
    </message>
</context>
<context>
    <name>GoodsExchange</name>
    <message>
        <source>Считывание данных из ЭККА</source>
        <translation>Зчитування даних з ЕККА</translation>
    </message>
    <message>
        <source>Нет данных для записи</source>
        <translation>Немає даних для запису</translation>
    </message>
    <message>
        <source>из ЭККА считываются товары</source>
        <translation>з ЕККА зчитуються товари</translation>
    </message>
    <message>
        <source>    Отображаемые данные о товарах<byte value="xd"/>будут перекрыты считываемыми данными!<byte value="xd"/><byte value="xd"/>             Продолжить?</source>
        <translation>    Показані дані про товари<byte value="xd"/>будуть перезаписані зчитаними даними!<byte value="xd"/><byte value="xd"/>             Продовжити?</translation>
    </message>
    <message>
        <source>Укажите диапазон артикулов товаров</source>
        <translation>Вкажіть діапазон артикулів товарів</translation>
    </message>
    <message>
        <source>допустимый диапазон: 1 - </source>
        <translation>допустимий діапазон: 1 - </translation>
    </message>
    <message>
        <source>Данные о товарах успешно считаны из ЭККА</source>
        <translation>Дані про товари успішно зчитано з ЕККА</translation>
    </message>
    <message>
        <source>Данные о товарах считаны из ЭККА с ошибками</source>
        <translation>Дані про товари зчитано з ЕККА з помилками</translation>
    </message>
    <message>
        <source>Прекратить чтение данных из ЭККА</source>
        <translation>Припинити зчитування даних з ЕККА</translation>
    </message>
    <message>
        <source>Прекратить запись данных в ЭККА</source>
        <translation>Припинити запис даних в ЕККА</translation>
    </message>
    <message>
        <source>В таблице товаров нет данных по заданному диапазону<byte value="xd"/><byte value="xd"/>Операция записи - отменена</source>
        <translation>У таблиці товарів немає даних за заданим діапазоном<byte value="xd"/><byte value="xd"/>Операцію запису - скасовано</translation>
    </message>
    <message>
        <source>в ЭККА записываются товары</source>
        <translation>в ЕККА записуються товари</translation>
    </message>
    <message>
        <source>Выполняется контроль товаров, записанных в ЭККА.  Ожидайте...</source>
        <translation>Виконується контроль товарів, записаних в ЕККА.  Зачекайте...</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА записи товаров в ЭККА</source>
        <translation>ДІАГНОСТИКА запису товарів в ЕККА</translation>
    </message>
    <message>
        <source>Заданный диапазон товаров успешно записан в ЭККА</source>
        <translation>Заданий діапазон товарів успішно записано в ЕККА</translation>
    </message>
    <message>
        <source>Артикул = </source>
        <translation>Артикул = </translation>
    </message>
    <message>
        <source>.   В ЭККА нет такого артикула</source>
        <translation>.   В ЕККА немає такого артикула</translation>
    </message>
    <message>
        <source>Заданное значение = </source>
        <translation>Задане значення = </translation>
    </message>
    <message>
        <source>   Значение в ЭККА = </source>
        <translation>   Значення в ЕККА = </translation>
    </message>
    <message>
        <source>Значение в ЭККА   = </source>
        <translation>Значення в ЕККА = </translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Наименования&quot;</source>
        <translation>Помилка запису &quot;Найменування&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Цены&quot;</source>
        <translation>Помилка запису &quot;Ціни&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Остатка&quot;</source>
        <translation>Помилка запису &quot;Залишку&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;№ отдела&quot;</source>
        <translation>Помилка запису &quot;№ відділу&quot;</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;Штрих-кода&quot; (возможно заданное значение уже присвоено другому товару)</source>
        <translation>Помилка запису &quot;Штрих-коду&quot; (можливо, задане значення вже присвоєно іншому товару)</translation>
    </message>
    <message>
        <source>Ошибка записи &quot;1-п&quot;</source>
        <translation>Помилка запису &quot;1-п&quot;</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА чтения товаров из ЭККА</source>
        <translation>ДІАГНОСТИКА зчитування товарів з ЕККА</translation>
    </message>
    <message>
        <source>Значение из ЭККА не сохранено в таблице:</source>
        <translation>Значення з ЕККА не збережено в таблиці:</translation>
    </message>
    <message>
        <source>Отметка контроля не сохранена в таблице:</source>
        <translation>Позначку контролю не збережено в таблиці:</translation>
    </message>
    <message>
        <source>Остаток не сохранен в таблице, товар в ЭККА не записан:</source>
        <translation>Залишок не збережено в таблиці, товар в ЕККА не записано:</translation>
    </message>
    <message>
        <source>Товары диапазона считываются из ЭККА для сравнения.  Ожидайте...</source>
        <translation>Товари діапазону зчитуються з ЕККА для порівняння.  Зачекайте...</translation>
    </message>
    <message>
        <source>Товары заданного диапазона в ЭККА не отличаются от таблицы:<byte value="xd"/>ничего не записано</source>
        <translation>Товари заданого діапазону в ЕККА не відрізняються від таблиці:<byte value="xd"/>нічого не записано</translation>
    </message>
    <message>
        <source>Отличаются от ЭККА и записываются товаров: </source>
        <translation>Товарів, що відрізняються від ЕККА, записується: </translation>
    </message>
    <message>
        <source>Отделы в ЭККА не отличаются от таблицы:<byte value="xd"/>ничего не записано</source>
        <translation>Відділи в ЕККА не відрізняються від таблиці:<byte value="xd"/>нічого не записано</translation>
    </message>
</context>
<context>
    <name>GoodsGrid</name>
    <message>
        <source>Арт</source>
        <translation>Арт</translation>
    </message>
    <message>
        <source>Наименование</source>
        <translation>Найменування</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation>Залишок</translation>
    </message>
    <message>
        <source>Отд</source>
        <translation>Від</translation>
    </message>
    <message>
        <source>Штрих-код</source>
        <translation>Штрих-код</translation>
    </message>
    <message>
        <source>1-п</source>
        <translation>1-п</translation>
    </message>
    <message>
        <source>Кол-во</source>
        <translation>К-сть</translation>
    </message>
    <message>
        <source>На сумму</source>
        <translation>На суму</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Ош.</source>
        <translation>Пм.</translation>
    </message>
    <message>
        <source>Артикул</source>
        <translation>Артикул</translation>
    </message>
    <message>
        <source>Цена товара (если 0 - &quot;свободная цена&quot;)</source>
        <translation>Ціна товару (якщо 0 - &quot;вільна ціна&quot;)</translation>
    </message>
    <message>
        <source>ОСТАТОК (если 0 - контроль остатка при продажах не выполняется; если больше 0 - контроль будет выполняться)</source>
        <translation>ЗАЛИШОК (якщо 0 - контроль залишку під час продажу не виконується; якщо більше 0 - контроль виконуватиметься)</translation>
    </message>
    <message>
        <source>Номер отдела</source>
        <translation>Номер відділу</translation>
    </message>
    <message>
        <source>&lt;Штрих-код&gt; или &lt;Код&gt; товара  </source>
        <translation>&lt;Штрих-код&gt; або &lt;Код&gt; товару  </translation>
    </message>
    <message>
        <source>Признак одиночной продажи  (+ одиночная; пробел - нет)</source>
        <translation>Ознака поодинокого продажу  (+ поодинокий; пробіл - ні)</translation>
    </message>
    <message>
        <source>ТИП ОПЕРАЦИИ:   Продажа или Выплата</source>
        <translation>ТИП ОПЕРАЦІЇ:   Продаж або Виплата</translation>
    </message>
    <message>
        <source>Продано количество</source>
        <translation>Продана кількість</translation>
    </message>
    <message>
        <source>Количество выплат</source>
        <translation>Кількість виплат</translation>
    </message>
    <message>
        <source>Продано на сумму</source>
        <translation>Продано на суму</translation>
    </message>
    <message>
        <source>Выплачено на сумму</source>
        <translation>Виплачено на суму</translation>
    </message>
</context>
<context>
    <name>GoodsSearch</name>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Введите</source>
        <translation>Введіть</translation>
    </message>
    <message>
        <source>с</source>
        <translation>з</translation>
    </message>
    <message>
        <source>по</source>
        <translation>по</translation>
    </message>
    <message>
        <source>ESC       -    отменить поиск</source>
        <translation>ESC       -    скасувати пошук</translation>
    </message>
    <message>
        <source>Enter     -    выполнить поиск</source>
        <translation>Enter     -    виконати пошук</translation>
    </message>
    <message>
        <source>ENTER  -  выполнить поиск</source>
        <translation>ENTER  -  виконати пошук</translation>
    </message>
    <message>
        <source>ENTER - продолжить поиск</source>
        <translation>ENTER - продовжити пошук</translation>
    </message>
    <message>
        <source>Поиск по артикулу</source>
        <translation>Пошук за артикулом</translation>
    </message>
    <message>
        <source>Введите артикул</source>
        <translation>Введіть артикул</translation>
    </message>
    <message>
        <source>Введен неверный артикул</source>
        <translation>Введено неправильний артикул</translation>
    </message>
    <message>
        <source>артикул не найден</source>
        <translation>артикул не знайдено</translation>
    </message>
    <message>
        <source>Поиск по наименованию</source>
        <translation>Пошук за найменуванням</translation>
    </message>
    <message>
        <source>Фрагмент наименования</source>
        <translation>Фрагмент найменування</translation>
    </message>
    <message>
        <source>Длина наименования больше допустимой</source>
        <translation>Довжина найменування більша за допустиму</translation>
    </message>
    <message>
        <source>наименование не найдено</source>
        <translation>найменування не знайдено</translation>
    </message>
    <message>
        <source>больше нет товаров с заданным наименованием</source>
        <translation>більше немає товарів із заданим найменуванням</translation>
    </message>
    <message>
        <source>Поиск по цене</source>
        <translation>Пошук за ціною</translation>
    </message>
    <message>
        <source>Введите диапазон цены</source>
        <translation>Введіть діапазон ціни</translation>
    </message>
    <message>
        <source>Неверный формат начальной цены</source>
        <translation>Неправильний формат початкової ціни</translation>
    </message>
    <message>
        <source>Неверный формат конечной цены</source>
        <translation>Неправильний формат кінцевої ціни</translation>
    </message>
    <message>
        <source>Начальная цена больше конечной?</source>
        <translation>Початкова ціна більша за кінцеву?</translation>
    </message>
    <message>
        <source>нет товаров с заданной ценой</source>
        <translation>немає товарів із заданою ціною</translation>
    </message>
    <message>
        <source>больше нет товаров с заданной ценой</source>
        <translation>більше немає товарів із заданою ціною</translation>
    </message>
    <message>
        <source>Поиск по остатку</source>
        <translation>Пошук за залишком</translation>
    </message>
    <message>
        <source>Введите диапазон остатков</source>
        <translation>Введіть діапазон залишків</translation>
    </message>
    <message>
        <source>Неверный формат начала диапазона</source>
        <translation>Неправильний формат початку діапазону</translation>
    </message>
    <message>
        <source>Неверный формат конца диапазона</source>
        <translation>Неправильний формат кінця діапазону</translation>
    </message>
    <message>
        <source>Начало диапазона больше окончания?</source>
        <translation>Початок діапазону більший за кінець?</translation>
    </message>
    <message>
        <source>нет товаров с заданным остатком</source>
        <translation>немає товарів із заданим залишком</translation>
    </message>
    <message>
        <source>больше нет товаров с заданным остатком</source>
        <translation>більше немає товарів із заданим залишком</translation>
    </message>
    <message>
        <source>Поиск по отделу</source>
        <translation>Пошук за відділом</translation>
    </message>
    <message>
        <source>Введите № отдела</source>
        <translation>Введіть № відділу</translation>
    </message>
    <message>
        <source>Введен неверный № отдела</source>
        <translation>Введено неправильний № відділу</translation>
    </message>
    <message>
        <source>нет товаров с заданным отделом</source>
        <translation>немає товарів із заданим відділом</translation>
    </message>
    <message>
        <source>нет больше товаров с заданным отделом</source>
        <translation>більше немає товарів із заданим відділом</translation>
    </message>
    <message>
        <source>Поиск по штрих-коду</source>
        <translation>Пошук за штрих-кодом</translation>
    </message>
    <message>
        <source>Введите фрагмент штрих-кода</source>
        <translation>Введіть фрагмент штрих-коду</translation>
    </message>
    <message>
        <source>Введен неверный штрих-код</source>
        <translation>Введено неправильний штрих-код</translation>
    </message>
    <message>
        <source>Нет товаров с заданным шрифт-кодом</source>
        <translation>Немає товарів із заданим штрих-кодом</translation>
    </message>
    <message>
        <source>больше нет товаров с заданным шрифт-кодом</source>
        <translation>більше немає товарів із заданим штрих-кодом</translation>
    </message>
    <message>
        <source>Поиск одиночных продаж</source>
        <translation>Пошук поодиноких продажів</translation>
    </message>
    <message>
        <source>Введите &quot;+&quot; для одиночных</source>
        <translation>Введіть &quot;+&quot; для поодиноких</translation>
    </message>
    <message>
        <source>нет товаров с заданным значением</source>
        <translation>немає товарів із заданим значенням</translation>
    </message>
    <message>
        <source>больше нет товаров с заданным значением</source>
        <translation>більше немає товарів із заданим значенням</translation>
    </message>
</context>
<context>
    <name>GoodsWrite</name>
    <message>
        <source>только изменённые</source>
        <translation>лише змінені</translation>
    </message>
    <message>
        <source>Сначала считать диапазон из ЭККА и записать только товары, которые в ЭККА отличаются</source>
        <translation>Спочатку зчитати діапазон з ЕККА і записати лише ті товари, які в ЕККА відрізняються</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>Удаление записи</source>
        <translation>Видалення запису</translation>
    </message>
    <message>
        <source>Удалить товар с артикулом %1?</source>
        <translation>Видалити товар з артикулом %1?</translation>
    </message>
    <message>
        <source>Удалить отдел %1?</source>
        <translation>Видалити відділ %1?</translation>
    </message>
    <message>
        <source>Таблица заполняется…</source>
        <translation>Таблиця заповнюється…</translation>
    </message>
    <message>
        <source>Таблица обновляется…</source>
        <translation>Таблиця оновлюється…</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>русский</source>
        <translation>українська</translation>
    </message>
    <message>
        <source>Неизвестный язык &quot;%1&quot; (%2): допустимы ru, uk и en.<byte value="xd"/>Язык программы: %3.</source>
        <translation>Невідома мова &quot;%1&quot; (%2): допустимі ru, uk та en.<byte value="xd"/>Мова програми: %3.</translation>
    </message>
</context>
<context>
    <name>LineTrace</name>
    <message>
        <source>Протокол обмена с ЭККА не ведется: файл &quot;%1&quot;<byte value="xd"/>не удалось открыть для записи (%2).<byte value="xd"/>Работа продолжается без протокола.</source>
        <translation>Протокол обміну з ЕККА не ведеться: файл &quot;%1&quot;<byte value="xd"/>не вдалося відкрити для запису (%2).<byte value="xd"/>Робота триває без протоколу.</translation>
    </message>
</context>
<context>
    <name>LinkGroup</name>
    <message>
        <source>Связь с ЭККА</source>
        <translation>Зв&apos;язок з ЕККА</translation>
    </message>
    <message>
        <source>Установить соединение</source>
        <translation>Встановити з&apos;єднання</translation>
    </message>
    <message>
        <source>Com-порт</source>
        <translation>Com-порт</translation>
    </message>
    <message>
        <source>Скорость</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation>немає зв&apos;язку</translation>
    </message>
    <message>
        <source>Подключите ЭККА к Com-порту ПК, включите его и нажмите &quot;Установить соединение&quot;</source>
        <translation>Підключіть ЕККА до Com-порту ПК, увімкніть і натисніть &quot;Встановити з&apos;єднання&quot;</translation>
    </message>
</context>
<context>
    <name>Listings</name>
    <message>
        <source>№ ЭККА</source>
        <translation>№ ЕККА</translation>
    </message>
    <message>
        <source>ЭККА №</source>
        <translation>ЕККА №</translation>
    </message>
    <message>
        <source>по состоянию на</source>
        <translation>станом на</translation>
    </message>
    <message>
        <source>стр.</source>
        <translation>с.</translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation>ТОВАРИ та ПОСЛУГИ</translation>
    </message>
    <message>
        <source>Арт.</source>
        <translation>Арт.</translation>
    </message>
    <message>
        <source>Товары/Услуги</source>
        <translation>Товари/Послуги</translation>
    </message>
    <message>
        <source>Цена</source>
        <translation>Ціна</translation>
    </message>
    <message>
        <source>Остаток</source>
        <translation>Залишок</translation>
    </message>
    <message>
        <source>Отд</source>
        <translation>Відд</translation>
    </message>
    <message>
        <source>Код товара</source>
        <translation>Код товару</translation>
    </message>
    <message>
        <source>  1 прд</source>
        <translation>  1 прд</translation>
    </message>
    <message>
        <source>Продано</source>
        <translation>Продано</translation>
    </message>
    <message>
        <source>Выплачено</source>
        <translation>Виплачено</translation>
    </message>
    <message>
        <source>    к-во</source>
        <translation>    к-ть</translation>
    </message>
    <message>
        <source>на сумму</source>
        <translation>на суму</translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation>ВІДДІЛИ</translation>
    </message>
    <message>
        <source>    Код    отдела</source>
        <translation>    Код   відділу</translation>
    </message>
    <message>
        <source>Название отдела</source>
        <translation>Назва відділу</translation>
    </message>
    <message>
        <source> 1 про-  дажа</source>
        <translation> 1 про-  даж</translation>
    </message>
    <message>
        <source>   НДС группа</source>
        <translation>   ПДВ група</translation>
    </message>
    <message>
        <source>     Продано         на сумму</source>
        <translation>     Продано         на суму</translation>
    </message>
    <message>
        <source> Выплачено    на сумму</source>
        <translation> Виплачено    на суму</translation>
    </message>
    <message>
        <source>Сообщения на чеке</source>
        <translation>Повідомлення на чеку</translation>
    </message>
    <message>
        <source>Тип сообщения</source>
        <translation>Тип повідомлення</translation>
    </message>
    <message>
        <source>   № сообщ</source>
        <translation>   № повідомл.</translation>
    </message>
    <message>
        <source>   № строки</source>
        <translation>   № рядка</translation>
    </message>
    <message>
        <source>Текст строки</source>
        <translation>Текст рядка</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2h</translation>
    </message>
    <message>
        <source>Печать</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Информация о кассирах</source>
        <translation>Інформація про касирів</translation>
    </message>
    <message>
        <source>Max-допустимое к-во кассиров</source>
        <translation>Max-допустима к-ть касирів</translation>
    </message>
    <message>
        <source>Разрешено к-во кассиров</source>
        <translation>Дозволена к-ть касирів</translation>
    </message>
    <message>
        <source>№ кассира</source>
        <translation>№ касира</translation>
    </message>
    <message>
        <source>Имя кассира</source>
        <translation>Ім&apos;я касира</translation>
    </message>
    <message>
        <source>Пароль кассира</source>
        <translation>Пароль касира</translation>
    </message>
    <message>
        <source>Заводские установки</source>
        <translation>Заводські установки</translation>
    </message>
    <message>
        <source>Параметры</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>On-режим</source>
        <translation>Увімкн.</translation>
    </message>
    <message>
        <source>Общие параметры ЭККА</source>
        <translation>Загальні параметри ЕККА</translation>
    </message>
    <message>
        <source>Параметр</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Заводской номер ЭККА</source>
        <translation>Заводський номер ЕККА</translation>
    </message>
    <message>
        <source>Состояние ЭККА</source>
        <translation>Стан ЕККА</translation>
    </message>
    <message>
        <source>фискализирован</source>
        <translation>фіскалізований</translation>
    </message>
    <message>
        <source>не фискализирован</source>
        <translation>не фіскалізований</translation>
    </message>
    <message>
        <source>Код доступа к командам ЭККА</source>
        <translation>Код доступу до команд ЕККА</translation>
    </message>
    <message>
        <source>Скорость работы с Com-портом</source>
        <translation>Швидкість роботи з Com-портом</translation>
    </message>
    <message>
        <source>Копия печати на ПК</source>
        <translation>Копія друку на ПК</translation>
    </message>
    <message>
        <source>Копия печати передается на ПК</source>
        <translation>Копія друку передається на ПК</translation>
    </message>
    <message>
        <source>Копия печати не передается на ПК</source>
        <translation>Копія друку не передається на ПК</translation>
    </message>
    <message>
        <source>Принтер ЭККА</source>
        <translation>Принтер ЕККА</translation>
    </message>
    <message>
        <source>Принтер ЭККА отключен</source>
        <translation>Принтер ЕККА вимкнено</translation>
    </message>
    <message>
        <source>Принтер ЭККА включен</source>
        <translation>Принтер ЕККА увімкнено</translation>
    </message>
    <message>
        <source>Энергоэкономия</source>
        <translation>Енергозбереження</translation>
    </message>
    <message>
        <source>ЭККА выключается через 1 мин простоя</source>
        <translation>ЕККА вимикається через 1 хв простою</translation>
    </message>
    <message>
        <source>ЭККА не выключается через 1 мин простоя</source>
        <translation>ЕККА не вимикається через 1 хв простою</translation>
    </message>
    <message>
        <source>Межчековый интервал</source>
        <translation>Інтервал між чеками</translation>
    </message>
    <message>
        <source>Минимальный межчековый интервал</source>
        <translation>Мінімальний інтервал між чеками</translation>
    </message>
    <message>
        <source>Обычный межчековый интервал</source>
        <translation>Звичайний інтервал між чеками</translation>
    </message>
    <message>
        <source>Регистрация в эл-журнале сообщений /Х-отчетов</source>
        <translation>Реєстрація в ел-журналі повідомлень /Х-звітів</translation>
    </message>
    <message>
        <source>Да</source>
        <translation>Так</translation>
    </message>
    <message>
        <source>Нет</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation>ПОДАТКИ</translation>
    </message>
    <message>
        <source>Вид налога  -</source>
        <translation>Вид податку  -</translation>
    </message>
    <message>
        <source>НДС вложенный</source>
        <translation>ПДВ вкладений</translation>
    </message>
    <message>
        <source>НДС наложенный</source>
        <translation>ПДВ накладений</translation>
    </message>
    <message>
        <source>НДС влож+сборы</source>
        <translation>ПДВ вкл+збори</translation>
    </message>
    <message>
        <source>Налоговая ставка</source>
        <translation>Податкова ставка</translation>
    </message>
    <message>
        <source>Значение (%)</source>
        <translation>Значення (%)</translation>
    </message>
    <message>
        <source>НАЦЕНКИ / СКИДКИ</source>
        <translation>НАЦІНКИ / ЗНИЖКИ</translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation>Націнки</translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation>Знижки</translation>
    </message>
    <message>
        <source> - запрещены</source>
        <translation> - заборонені</translation>
    </message>
    <message>
        <source> - разрешены</source>
        <translation> - дозволені</translation>
    </message>
    <message>
        <source>Ставка = </source>
        <translation>Ставка = </translation>
    </message>
    <message>
        <source>Нет данных для печати</source>
        <translation>Немає даних для друку</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Не вдалося записати файл %1: %2</translation>
    </message>
</context>
<context>
    <name>ListsPanel</name>
    <message>
        <source>Сообщения на чеке</source>
        <translation>Повідомлення на чеку</translation>
    </message>
    <message>
        <source>ИНФОРМАЦИЯ о КАССИРАХ</source>
        <translation>ІНФОРМАЦІЯ про КАСИРІВ</translation>
    </message>
    <message>
        <source>ЗАВОДСКИЕ УСТАНОВКИ</source>
        <translation>ЗАВОДСЬКІ УСТАНОВКИ</translation>
    </message>
    <message>
        <source>№сб</source>
        <translation>№пв</translation>
    </message>
    <message>
        <source>Текст сообщения</source>
        <translation>Текст повідомлення</translation>
    </message>
    <message>
        <source>2h</source>
        <translation>2h</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ув</translation>
    </message>
    <message>
        <source>№ кассира</source>
        <translation>№ касира</translation>
    </message>
    <message>
        <source>Имя кассира</source>
        <translation>Ім&apos;я касира</translation>
    </message>
    <message>
        <source>   Пароль</source>
        <translation>   Пароль</translation>
    </message>
    <message>
        <source>Наименование параметра</source>
        <translation>Найменування параметра</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Значення</translation>
    </message>
    <message>
        <source>Введено неверное значенние !</source>
        <translation>Введено неправильне значення !</translation>
    </message>
    <message>
        <source>Введенное значенние больше допустимого!</source>
        <translation>Введене значення більше за допустиме!</translation>
    </message>
    <message>
        <source>Текст начального сообщения на чеке.</source>
        <translation>Текст початкового повідомлення на чеку.</translation>
    </message>
    <message>
        <source>Строка № </source>
        <translation>Рядок № </translation>
    </message>
    <message>
        <source>.    Запись изменений в ЭККА, будет возможна после выдачи отчета 501</source>
        <translation>.    Запис змін в ЕККА буде можливий після зняття Z-звіту 501</translation>
    </message>
    <message>
        <source>Регистрационный номер ЭККА</source>
        <translation>Реєстраційний номер ЕККА</translation>
    </message>
    <message>
        <source>Текст конечного сообщения на чеке</source>
        <translation>Текст кінцевого повідомлення на чеку</translation>
    </message>
    <message>
        <source>Сообщение № </source>
        <translation>Повідомлення № </translation>
    </message>
    <message>
        <source>Размер шрифта</source>
        <translation>Розмір шрифту</translation>
    </message>
    <message>
        <source> - КРУПНЫЙ</source>
        <translation> - ВЕЛИКИЙ</translation>
    </message>
    <message>
        <source> - СРЕДНИЙ</source>
        <translation> - СЕРЕДНІЙ</translation>
    </message>
    <message>
        <source>                     ENTER  -  изменить размер</source>
        <translation>                     ENTER  -  змінити розмір</translation>
    </message>
    <message>
        <source>Конечное сообщение</source>
        <translation>Кінцеве повідомлення</translation>
    </message>
    <message>
        <source> - АКТИВНО</source>
        <translation> - АКТИВНЕ</translation>
    </message>
    <message>
        <source> - ПАССИВНО</source>
        <translation> - ПАСИВНЕ</translation>
    </message>
    <message>
        <source>                     ENTER  -  изменить состояние</source>
        <translation>                     ENTER  -  змінити стан</translation>
    </message>
    <message>
        <source>Сообщения</source>
        <translation>Повідомл.</translation>
    </message>
    <message>
        <source>Кассиры</source>
        <translation>Касири</translation>
    </message>
    <message>
        <source>ЗавУстановки</source>
        <translation>ЗавУстановки</translation>
    </message>
    <message>
        <source>СООБЩЕНИЯ на ЧЕКЕ</source>
        <translation>ПОВІДОМЛЕННЯ на ЧЕКУ</translation>
    </message>
    <message>
        <source>Установлено к-во кассиров</source>
        <translation>Встановлено к-ть касирів</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Поиск</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Версия</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Отчеты</source>
        <translation>Звіти</translation>
    </message>
    <message>
        <source>Ошибки</source>
        <translation>Помилки</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Поиск по значению</source>
        <translation>Пошук значення</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Вихід</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Программирование ЭККА  VELT-500.xx / VELT-600.xx    ( версия  2004.4.02 от 16.09.2013)</source>
        <translation>Програмування ЕККА  VELT-500.xx / VELT-600.xx    ( версія  2004.4.02 від 16.09.2013)</translation>
    </message>
    <message>
        <source>ТОВАРЫ и УСЛУГИ</source>
        <translation>ТОВАРИ та ПОСЛУГИ</translation>
    </message>
    <message>
        <source>с арт</source>
        <translation>з арт</translation>
    </message>
    <message>
        <source>по арт</source>
        <translation>до арт</translation>
    </message>
    <message>
        <source>ОТДЕЛЫ</source>
        <translation>ВІДДІЛИ</translation>
    </message>
    <message>
        <source>Активный раздел</source>
        <translation>Активний розділ</translation>
    </message>
    <message>
        <source>F3   Выбор раздела</source>
        <translation>F3   Вибір розділу</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Drag and drop is possible</source>
        <translation>Можна перетягувати</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Maximize</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА товаров записанных в ЭККА</source>
        <translation>ДІАГНОСТИКА запису товарів в ЕККА</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА записи информации об отделах в ЭККА</source>
        <translation>ДІАГНОСТИКА запису даних про відділи в ЕККА</translation>
    </message>
    <message>
        <source>Диагностика записи параметров и налогов в ЭККА</source>
        <translation>Діагностика запису параметрів/податків в ЕККА</translation>
    </message>
    <message>
        <source>ДИАГНОСТИКА информации о кассирах и сообщениях</source>
        <translation>ДІАГНОСТИКА даних про касирів і повідомлення</translation>
    </message>
    <message>
        <source>Прекратить ожидание</source>
        <translation>Припинити чекання</translation>
    </message>
    <message>
        <source>Операция с ЭККА прерывается, окно закроется по её окончании ...</source>
        <translation>Операція з ЕККА переривається, вікно закриється після її завершення ...</translation>
    </message>
</context>
<context>
    <name>NetworkAddress</name>
    <message>
        <source>Неверный адрес порта: &quot;%1&quot;<byte value="xd"/>%2</source>
        <translation>Неправильна адреса порту: &quot;%1&quot;<byte value="xd"/>%2</translation>
    </message>
    <message>
        <source>Адрес порта пишется так: rfc2217://УЗЕЛ:ПОРТ или tcp://УЗЕЛ:ПОРТ?speed=СКОРОСТЬ.</source>
        <translation>Адреса порту записується так: rfc2217://ВУЗОЛ:ПОРТ або tcp://ВУЗОЛ:ПОРТ?speed=ШВИДКІСТЬ.</translation>
    </message>
    <message>
        <source>Не указан узел (имя или адрес сервера).</source>
        <translation>Не вказано вузол (ім&apos;я або адресу сервера).</translation>
    </message>
    <message>
        <source>Неверное имя узла: &quot;%1&quot;.</source>
        <translation>Неправильне ім&apos;я вузла: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Не указан номер TCP-порта: УЗЕЛ:ПОРТ.</source>
        <translation>Не вказано номер TCP-порту: ВУЗОЛ:ПОРТ.</translation>
    </message>
    <message>
        <source>Неверный номер TCP-порта: &quot;%1&quot; (от 1 до 65535).</source>
        <translation>Неправильний номер TCP-порту: &quot;%1&quot; (від 1 до 65535).</translation>
    </message>
    <message>
        <source>Скорость в адресе указывается только для tcp://: через rfc2217:// она устанавливается на сервере.</source>
        <translation>Швидкість в адресі вказується лише для tcp://: через rfc2217:// її встановлюють на сервері.</translation>
    </message>
    <message>
        <source>Непонятная часть адреса: &quot;%1&quot; (ожидается speed=СКОРОСТЬ).</source>
        <translation>Незрозуміла частина адреси: &quot;%1&quot; (очікується speed=ШВИДКІСТЬ).</translation>
    </message>
    <message>
        <source>Неверная скорость: &quot;%1&quot; (4800, 9600, 19200 или 38400).</source>
        <translation>Неправильна швидкість: &quot;%1&quot; (4800, 9600, 19200 або 38400).</translation>
    </message>
</context>
<context>
    <name>NetworkServer</name>
    <message>
        <source>Сервер последовательного порта %1: %2</source>
        <translation>Сервер послідовного порту %1: %2</translation>
    </message>
    <message>
        <source>не удалось подключиться (%1).</source>
        <translation>не вдалося підключитися (%1).</translation>
    </message>
    <message>
        <source>не удалось подключиться за %1 мс.</source>
        <translation>не вдалося підключитися за %1 мс.</translation>
    </message>
    <message>
        <source>сервер закрыл соединение.</source>
        <translation>сервер закрив з&apos;єднання.</translation>
    </message>
    <message>
        <source>сервер не ответил на установку скорости %1 за %2 мс.</source>
        <translation>сервер не відповів на встановлення швидкості %1 за %2 мс.</translation>
    </message>
    <message>
        <source>сервер присылает данные быстрее, чем их может передать последовательная линия (%1 байт за %2 мс).</source>
        <translation>сервер надсилає дані швидше, ніж їх може передати послідовна лінія (%1 байт за %2 мс).</translation>
    </message>
    <message>
        <source>линия сервера работает на %1 бит/с, а не на %2 (её скорость указывается в адресе: ?speed=).</source>
        <translation>лінія сервера працює на %1 біт/с, а не на %2 (її швидкість указують в адресі: ?speed=).</translation>
    </message>
    <message>
        <source>сервер не поддерживает управление линией по RFC 2217 (COM-PORT-OPTION).</source>
        <translation>сервер не підтримує керування лінією за RFC 2217 (COM-PORT-OPTION).</translation>
    </message>
    <message>
        <source>сервер прислал неверную команду Telnet (%1).</source>
        <translation>сервер надіслав неправильну команду Telnet (%1).</translation>
    </message>
    <message>
        <source>сервер прислал слишком длинное согласование параметра %1 (больше %2 байт).</source>
        <translation>сервер надіслав занадто довге узгодження параметра %1 (понад %2 байт).</translation>
    </message>
    <message>
        <source>согласование параметра %1 прервано байтом %2.</source>
        <translation>узгодження параметра %1 перервано байтом %2.</translation>
    </message>
    <message>
        <source>сервер не прекращает согласование параметров Telnet (больше %1 команд).</source>
        <translation>сервер не припиняє узгодження параметрів Telnet (понад %1 команд).</translation>
    </message>
    <message>
        <source>неверный ответ сервера на %1.</source>
        <translation>неправильна відповідь сервера на %1.</translation>
    </message>
    <message>
        <source>сервер установил %1 = %2 вместо %3.</source>
        <translation>сервер установив %1 = %2 замість %3.</translation>
    </message>
    <message>
        <source>сервер сообщил скорость %1, которую у него не просили.</source>
        <translation>сервер повідомив швидкість %1, якої в нього не просили.</translation>
    </message>
    <message>
        <source>сервер установил скорость %1 вместо %2.</source>
        <translation>сервер установив швидкість %1 замість %2.</translation>
    </message>
</context>
<context>
    <name>NewDataSets</name>
    <message>
        <source>Для ввода новых данных<byte value="xd"/>необходимы данные о параметрах ЭККА<byte value="xd"/><byte value="xd"/>Поэтому сначала установите с ЭККА связь</source>
        <translation>Для введення нових даних<byte value="xd"/>потрібні дані про параметри ЕККА<byte value="xd"/><byte value="xd"/>Тому спочатку встановіть зв&apos;язок з ЕККА</translation>
    </message>
    <message>
        <source>Ввод новых данных</source>
        <translation>Введення нових даних</translation>
    </message>
    <message>
        <source>Отображаемые данные об отделах будут аннулированы<byte value="xd"/>                           для ввода новых данных<byte value="xd"/><byte value="xd"/>                                     Продолжить?</source>
        <translation>Показані дані про відділи буде анульовано<byte value="xd"/>                 для введення нових даних<byte value="xd"/><byte value="xd"/>                              Продовжити?</translation>
    </message>
    <message>
        <source>Отображаемые данные о товарах будут аннулированы<byte value="xd"/>               для ввода новых данных<byte value="xd"/><byte value="xd"/>                       Продолжить?</source>
        <translation>Показані дані про товари буде анульовано<byte value="xd"/>         для введення нових даних<byte value="xd"/><byte value="xd"/>                  Продовжити?</translation>
    </message>
</context>
<context>
    <name>OperationsPanel</name>
    <message>
        <source>Операции с данными</source>
        <translation>Операції з даними</translation>
    </message>
    <message>
        <source>Прием</source>
        <translation>Прийом</translation>
    </message>
    <message>
        <source>из ЭККА</source>
        <translation>з ЕККА</translation>
    </message>
    <message>
        <source>из папки</source>
        <translation>з папки</translation>
    </message>
    <message>
        <source>новые</source>
        <translation>нові</translation>
    </message>
    <message>
        <source>Передача</source>
        <translation>Передача</translation>
    </message>
    <message>
        <source>в ЭККА</source>
        <translation>в ЕККА</translation>
    </message>
    <message>
        <source>в папку</source>
        <translation>в папку</translation>
    </message>
    <message>
        <source>на принтер</source>
        <translation>на принтер</translation>
    </message>
    <message>
        <source>товары</source>
        <translation>товари</translation>
    </message>
    <message>
        <source>отделы</source>
        <translation>відділи</translation>
    </message>
    <message>
        <source>параметры</source>
        <translation>параметри</translation>
    </message>
    <message>
        <source>все данные</source>
        <translation>усі дані</translation>
    </message>
    <message>
        <source>путь к папке</source>
        <translation>шлях до папки</translation>
    </message>
    <message>
        <source>2-й щелчок  -  выбор папки</source>
        <translation>2-ге клацання  -  вибір папки</translation>
    </message>
    <message>
        <source>OEM-код</source>
        <translation>OEM-код</translation>
    </message>
    <message>
        <source>Выполнять преобразование при копировании в папку    ANSI-код  --&gt;  OEM-код</source>
        <translation>Перекодовувати під час копіювання в папку    ANSI-код  --&gt;  OEM-код</translation>
    </message>
    <message>
        <source>Выполнение перекодировки из &quot;Windows-кода&quot; --&gt; в &quot;OEM-код&quot; при копировании данных в папку</source>
        <translation>Перекодування з &quot;Windows-коду&quot; --&gt; в &quot;OEM-код&quot; під час копіювання даних у папку</translation>
    </message>
    <message>
        <source>Просмотр</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Путь к папке</source>
        <translation>Шлях до папки</translation>
    </message>
    <message>
        <source>2-й щелчок: выбор папки</source>
        <translation>2-ге клацання: вибір папки</translation>
    </message>
    <message>
        <source>Путь к папке:   </source>
        <translation>Шлях до папки:   </translation>
    </message>
    <message>
        <source>       &lt;Enter&gt;  - выбрать папку</source>
        <translation>       &lt;Enter&gt;  - вибрати папку</translation>
    </message>
    <message>
        <source>Путь к папке:  </source>
        <translation>Шлях до папки:  </translation>
    </message>
    <message>
        <source>      &lt;Enter&gt;  - выбрать папку</source>
        <translation>      &lt;Enter&gt;  - вибрати папку</translation>
    </message>
    <message>
        <source>Принтер не найден: в системе не установлен принтер по умолчанию.<byte value="xd"/>Отметьте &quot;Просмотр&quot;, чтобы посмотреть список или сохранить его в PDF.</source>
        <translation>Принтер не знайдено: у системі не встановлено типовий принтер.<byte value="xd"/>Позначте &quot;Перегляд&quot;, щоб переглянути список або зберегти його в PDF.</translation>
    </message>
    <message>
        <source>Не удалось напечатать &quot;%1&quot; на принтере &quot;%2&quot;.</source>
        <translation>Не вдалося надрукувати &quot;%1&quot; на принтері &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>PDF…</source>
        <translation>PDF…</translation>
    </message>
    <message>
        <source>Сохранить список в файл PDF</source>
        <translation>Зберегти список у файл PDF</translation>
    </message>
</context>
<context>
    <name>OtherLayouts</name>
    <message>
        <source>%1, запись %2, поле %3: %4</source>
        <translation>%1, запис %2, поле %3: %4</translation>
    </message>
    <message>
        <source>%1, запись %2: %3</source>
        <translation>%1, запис %2: %3</translation>
    </message>
    <message>
        <source>%1, поле %2: %3</source>
        <translation>%1, поле %2: %3</translation>
    </message>
    <message>
        <source>в файле нет этого обязательного поля.</source>
        <translation>у файлі немає цього обов&apos;язкового поля.</translation>
    </message>
    <message>
        <source>тип &quot;%1&quot; не подходит, нужен один из: %2.</source>
        <translation>тип &quot;%1&quot; не підходить, потрібен один із: %2.</translation>
    </message>
    <message>
        <source>не число: &quot;%1&quot;.</source>
        <translation>не число: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>больше %1 знаков после запятой: &quot;%2&quot;.</source>
        <translation>більше %1 знаків після коми: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>ожидается целое неотрицательное число: &quot;%1&quot;.</source>
        <translation>очікується ціле невід&apos;ємне число: &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ParameterExchange</name>
    <message>
        <source>из ЭККА считываются параметры</source>
        <translation>з ЕККА зчитуються параметри</translation>
    </message>
    <message>
        <source>Зарегистрированы ошибки при считывании из ЭККА: </source>
        <translation>Зареєстровано помилки під час зчитування з ЕККА: </translation>
    </message>
    <message>
        <source>Информация о параметрах,сообщениях и кассирах успешно считана из ЭККА</source>
        <translation>Інформацію про параметри, повідомлення і касирів успішно зчитано з ЕККА</translation>
    </message>
    <message>
        <source>сообщений чека</source>
        <translation>повідомлень чека</translation>
    </message>
    <message>
        <source>параметров ЭККА</source>
        <translation>параметрів ЕККА</translation>
    </message>
    <message>
        <source>кассиров</source>
        <translation>касирів</translation>
    </message>
    <message>
        <source>заводских установок</source>
        <translation>заводських установок</translation>
    </message>
    <message>
        <source>Max-допустимое кол-во: </source>
        <translation>Max-допустима к-ть: </translation>
    </message>
    <message>
        <source>Max-допустимое к-во:</source>
        <translation>Max-допустима к-ть:</translation>
    </message>
    <message>
        <source>Начальное сообщение</source>
        <translation>Початкове повідомлення</translation>
    </message>
    <message>
        <source>Регистрационный номер ЭККА</source>
        <translation>Реєстраційний номер ЕККА</translation>
    </message>
    <message>
        <source>Конечное сообщение</source>
        <translation>Кінцеве повідомлення</translation>
    </message>
    <message>
        <source>в ЭККА записываются параметры</source>
        <translation>в ЕККА записуються параметри</translation>
    </message>
    <message>
        <source>В шапке чека изменены строки: </source>
        <translation>У шапці чека змінено рядки: </translation>
    </message>
    <message>
        <source>необходимо выдать отчет: </source>
        <translation>потрібно зняти звіт: </translation>
    </message>
    <message>
        <source>необходимо выдать отчет: 501</source>
        <translation>потрібно зняти Z-звіт: 501</translation>
    </message>
    <message>
        <source>Отчет не выдан</source>
        <translation>Звіт не знято</translation>
    </message>
    <message>
        <source>В ЭККА сохранена старая редакция шапки чека</source>
        <translation>В ЕККА збережено стару редакцію шапки чека</translation>
    </message>
    <message>
        <source>Изменены налоговые ставки: </source>
        <translation>Змінено податкові ставки: </translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА</source>
        <translation>Для запису змінених ставок в ЕККА</translation>
    </message>
    <message>
        <source>необходимо выдать отчеты:</source>
        <translation>потрібно зняти звіти:</translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА необходимо выдать отчеты: 510,501</source>
        <translation>Для запису змінених ставок в ЕККА потрібно зняти звіти: 510,501</translation>
    </message>
    <message>
        <source>Для записи измененных ставок в ЭККА необходимо выдать отчет: 501</source>
        <translation>Для запису змінених ставок в ЕККА потрібно зняти Z-звіт: 501</translation>
    </message>
    <message>
        <source>Отчеты не были выданы</source>
        <translation>Звіти не було знято</translation>
    </message>
    <message>
        <source>Запись измененных налоговых ставок в ЭККА - отменена</source>
        <translation>Запис змінених податкових ставок в ЕККА - скасовано</translation>
    </message>
    <message>
        <source>Исправте ошибку!</source>
        <translation>Виправте помилку!</translation>
    </message>
    <message>
        <source>Неверное значение параметра </source>
        <translation>Неправильне значення параметра </translation>
    </message>
    <message>
        <source>Запись параметров в ЭККА не выполнена</source>
        <translation>Запис параметрів в ЕККА не виконано</translation>
    </message>
    <message>
        <source>Ошибка при записи заголовка чека:</source>
        <translation>Помилка під час запису заголовка чека:</translation>
    </message>
    <message>
        <source>Ошибка при записи регистрационного номера:</source>
        <translation>Помилка під час запису реєстраційного номера:</translation>
    </message>
    <message>
        <source>Ошибка при записи конечного сообщения чека:</source>
        <translation>Помилка під час запису кінцевого повідомлення чека:</translation>
    </message>
    <message>
        <source>  Номер сообщения = </source>
        <translation>  Номер повідомлення = </translation>
    </message>
    <message>
        <source>  Номер строки = </source>
        <translation>  Номер рядка = </translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Текст сообщения&quot;</source>
        <translation>  Помилка в реквізиті &quot;Текст повідомлення&quot;</translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Флаг 2h&quot;</source>
        <translation>  Помилка в реквізиті &quot;Ознака 2h&quot;</translation>
    </message>
    <message>
        <source>  Ошибка в реквизите &quot;Флаг On&quot;</source>
        <translation>  Помилка в реквізиті &quot;Ознака Ув&quot;</translation>
    </message>
    <message>
        <source>ОШИБКИ ПРИ ЗАПИСИ ИНФОРМАЦИИ О КАССИРАХ:</source>
        <translation>ПОМИЛКИ ПІД ЧАС ЗАПИСУ ІНФОРМАЦІЇ ПРО КАСИРІВ:</translation>
    </message>
    <message>
        <source>Кассир № </source>
        <translation>Касир № </translation>
    </message>
    <message>
        <source>  Ошибка в параметре &quot;Имя кассира&quot;</source>
        <translation>  Помилка в параметрі &quot;Ім&apos;я касира&quot;</translation>
    </message>
    <message>
        <source>  Ошибка в параметре &quot;Пароль&quot;</source>
        <translation>  Помилка в параметрі &quot;Пароль&quot;</translation>
    </message>
    <message>
        <source>Ошибка в параметре &quot;Установлено к-во кассиров&quot;</source>
        <translation>Помилка в параметрі &quot;Встановлено к-ть касирів&quot;</translation>
    </message>
    <message>
        <source>  Заданное значение = </source>
        <translation>  Задане значення = </translation>
    </message>
    <message>
        <source>   Значение в ЭККА = </source>
        <translation>   Значення в ЕККА = </translation>
    </message>
    <message>
        <source>Данные о параметрах успешно записаны в ЭККА</source>
        <translation>Дані про параметри успішно записано в ЕККА</translation>
    </message>
    <message>
        <source>Данные о кассирах и сообщениях успешно записаны в ЭККА</source>
        <translation>Дані про касирів і повідомлення успішно записано в ЕККА</translation>
    </message>
    <message>
        <source>Данные о параметрах, кассирах и сообщениях - успешно записаны в ЭККА</source>
        <translation>Дані про параметри, касирів і повідомлення - успішно записано в ЕККА</translation>
    </message>
</context>
<context>
    <name>ParameterNames</name>
    <message>
        <source>НДС вложенный</source>
        <translation>ПДВ вкладений</translation>
    </message>
    <message>
        <source>НДС наложенный</source>
        <translation>ПДВ накладений</translation>
    </message>
    <message>
        <source>НДС вложенный + Сборы</source>
        <translation>ПДВ вкладений + Збори</translation>
    </message>
    <message>
        <source>По кодам</source>
        <translation>За кодом</translation>
    </message>
    <message>
        <source>Арт и коды</source>
        <translation>Арт і коди</translation>
    </message>
    <message>
        <source>Ошибка записи параметра &quot;</source>
        <translation>Помилка запису параметра &quot;</translation>
    </message>
    <message>
        <source>-я</source>
        <translation>-й</translation>
    </message>
    <message>
        <source>-НДС</source>
        <translation>-ПДВ</translation>
    </message>
    <message>
        <source>-сбор</source>
        <translation>-збір</translation>
    </message>
    <message>
        <source>Вид налога</source>
        <translation>Вид податку</translation>
    </message>
    <message>
        <source>скидки/наценки --&gt; отчет по товарам</source>
        <translation>знижки/націнки --&gt; звіт по товарах</translation>
    </message>
    <message>
        <source>OnLine-события --&gt; ПК</source>
        <translation>OnLine-події --&gt; ПК</translation>
    </message>
    <message>
        <source>Режим продаж</source>
        <translation>Режим продажу</translation>
    </message>
    <message>
        <source>копия печати -&gt; ПК</source>
        <translation>копія друку -&gt; ПК</translation>
    </message>
    <message>
        <source>Отключить принтер</source>
        <translation>Вимкнути принтер</translation>
    </message>
    <message>
        <source>Энергоэкономия</source>
        <translation>Енергозбереження</translation>
    </message>
    <message>
        <source>Скидки запрещены</source>
        <translation>Знижки заборонені</translation>
    </message>
    <message>
        <source>Наценки запрещены</source>
        <translation>Націнки заборонені</translation>
    </message>
    <message>
        <source>Ставка скидки</source>
        <translation>Ставка знижки</translation>
    </message>
    <message>
        <source>Ставка наценки</source>
        <translation>Ставка націнки</translation>
    </message>
    <message>
        <source>Сервисный код</source>
        <translation>Сервісний код</translation>
    </message>
    <message>
        <source>Установлено к-во кассиров</source>
        <translation>Встановлено к-ть касирів</translation>
    </message>
    <message>
        <source>Кол-во кассиров</source>
        <translation>К-ть касирів</translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation>Знижки</translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation>Націнки</translation>
    </message>
    <message>
        <source>Ставка НДС по %1-группе</source>
        <translation>Ставка ПДВ групи %1</translation>
    </message>
    <message>
        <source>Ставка сбора по %1-группе</source>
        <translation>Ставка збору групи %1</translation>
    </message>
</context>
<context>
    <name>ParameterPanel</name>
    <message>
        <source>Параметры ЭККА</source>
        <translation>Параметри ЕККА</translation>
    </message>
    <message>
        <source>НАЛОГИ</source>
        <translation>ПОДАТКИ</translation>
    </message>
    <message>
        <source>Наценки</source>
        <translation>Націнки</translation>
    </message>
    <message>
        <source>Скидки</source>
        <translation>Знижки</translation>
    </message>
    <message>
        <source>запрещены</source>
        <translation>заборонені</translation>
    </message>
    <message>
        <source>№ ЭККА</source>
        <translation>№ ЕККА</translation>
    </message>
    <message>
        <source>Сервисный код</source>
        <translation>Сервісний код</translation>
    </message>
    <message>
        <source>Штрих-код:</source>
        <translation>Штрих-код:</translation>
    </message>
    <message>
        <source>НДС</source>
        <translation>ПДВ</translation>
    </message>
    <message>
        <source>Сборы</source>
        <translation>Збори</translation>
    </message>
    <message>
        <source>НДС влж</source>
        <translation>ПДВ вкл</translation>
    </message>
    <message>
        <source>НДС нлж</source>
        <translation>ПДВ накл</translation>
    </message>
    <message>
        <source>НДСвлж+Сб</source>
        <translation>ПДВвкл+Зб</translation>
    </message>
    <message>
        <source>Ставка</source>
        <translation>Ставка</translation>
    </message>
    <message>
        <source>Вид налога</source>
        <translation>Вид податку</translation>
    </message>
    <message>
        <source>Продажи</source>
        <translation>Продаж</translation>
    </message>
    <message>
        <source>Арт и коды</source>
        <translation>Арт і коди</translation>
    </message>
    <message>
        <source>По кодам</source>
        <translation>За кодом</translation>
    </message>
    <message>
        <source>Заводской № ЭККА</source>
        <translation>Заводський № ЕККА</translation>
    </message>
    <message>
        <source>Сервисный код доступа к командам (если 0 - то его ввод при наборе команд не потребуется)</source>
        <translation>Сервісний код доступу до команд (якщо 0 - то його не треба буде вводити під час набору команд)</translation>
    </message>
</context>
<context>
    <name>ParameterSwitches</name>
    <message>
        <source>копия печати --&gt; ПК</source>
        <translation>копія друку --&gt; ПК</translation>
    </message>
    <message>
        <source>Поток печати ЭККА дублируется через Com-порт на ПК</source>
        <translation>Потік друку ЕККА дублюється через Com-порт на ПК</translation>
    </message>
    <message>
        <source>отключить принтер</source>
        <translation>вимкнути принтер</translation>
    </message>
    <message>
        <source>Отключить принтер (для нефискализированного ЭККА)</source>
        <translation>Вимкнути принтер (для нефіскалізованого ЕККА)</translation>
    </message>
    <message>
        <source>энергоэкономия</source>
        <translation>енергозбереж.</translation>
    </message>
    <message>
        <source>Выключать ЭККА через 1 мин простоя</source>
        <translation>Вимикати ЕККА через 1 хв простою</translation>
    </message>
    <message>
        <source>min межчек интервал</source>
        <translation>min інтервал чеків</translation>
    </message>
    <message>
        <source>Установить минимальный межчековый интервал</source>
        <translation>Встановити мінімальний інтервал між чеками</translation>
    </message>
    <message>
        <source>сообщения --&gt; журнал</source>
        <translation>повідомл. --&gt; журнал</translation>
    </message>
    <message>
        <source>Конечное сообщение или Х-отчеты регистрировать в эл.журнале</source>
        <translation>Кінцеве повідомлення або Х-звіти реєструвати в ел.журналі</translation>
    </message>
    <message>
        <source>OnLine-события -&gt; ПК</source>
        <translation>OnLine-події -&gt; ПК</translation>
    </message>
    <message>
        <source>скидки/наценки --&gt; отчет по товарам</source>
        <translation>знижки/націнки --&gt; звіт по товарах</translation>
    </message>
</context>
<context>
    <name>PortAccess</name>
    <message>
        <source>Нет прав на открытие порта:</source>
        <translation>Немає прав на відкриття порту:</translation>
    </message>
    <message>
        <source>Нет прав на открытие портов:</source>
        <translation>Немає прав на відкриття портів:</translation>
    </message>
    <message>
        <source>%1 (%2), группа &quot;%3&quot;</source>
        <translation>%1 (%2), група &quot;%3&quot;</translation>
    </message>
    <message>
        <source>Пользователь %1 должен входить в группу %2, которой принадлежит устройство.<byte value="xd"/>Добавьте его в группу от имени root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>и войдите в систему заново.</source>
        <translation>Користувач %1 має входити до групи %2, якій належить пристрій.<byte value="xd"/>Додайте його до групи від імені root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>і ввійдіть у систему знову.</translation>
    </message>
    <message>
        <source>Пользователь %1 должен входить в группы %2, которым принадлежат устройства.<byte value="xd"/>Добавьте его в группы от имени root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>и войдите в систему заново.</source>
        <translation>Користувач %1 має входити до груп %2, яким належать пристрої.<byte value="xd"/>Додайте його до груп від імені root:<byte value="xd"/>    usermod -a -G %3 %1<byte value="xd"/>і ввійдіть у систему знову.</translation>
    </message>
    <message>
        <source>Группе &quot;%2&quot; чтение и запись %1 не разрешены:<byte value="xd"/>доступ к устройству должен открыть администратор.</source>
        <translation>Групі &quot;%2&quot; не дозволено читання й запис %1:<byte value="xd"/>доступ до пристрою має відкрити адміністратор.</translation>
    </message>
</context>
<context>
    <name>PortArgument</name>
    <message>
        <source>Неверный номер порта в командной строке: &quot;%1&quot;<byte value="xd"/>Укажите номер порта от 1 до 18 или сетевой адрес rfc2217://УЗЕЛ:ПОРТ, tcp://УЗЕЛ:ПОРТ.</source>
        <translation>Неправильний номер порту в командному рядку: &quot;%1&quot;<byte value="xd"/>Вкажіть номер порту від 1 до 18 або мережеву адресу rfc2217://ВУЗОЛ:ПОРТ, tcp://ВУЗОЛ:ПОРТ.</translation>
    </message>
</context>
<context>
    <name>RegisterLink</name>
    <message>
        <source>Нет связи с ЭККА!<byte value="xd"/>после устранения причины<byte value="xd"/><byte value="xd"/>       Продолжить?</source>
        <translation>Немає зв&apos;язку з ЕККА!<byte value="xd"/>після усунення причини<byte value="xd"/><byte value="xd"/>       Продовжити?</translation>
    </message>
    <message>
        <source> - обмен данными с ЭККА</source>
        <translation> - обмін даними з ЕККА</translation>
    </message>
    <message>
        <source>Внимание!<byte value="xd"/>Потеряна связь с ЭККА</source>
        <translation>Увага!<byte value="xd"/>Втрачено зв&apos;язок з ЕККА</translation>
    </message>
    <message>
        <source>Обмен данными с ЭККА</source>
        <translation>Обмін даними з ЕККА</translation>
    </message>
    <message>
        <source>Устанавливается связь с ЭККА</source>
        <translation>Встановлення зв&apos;язку з ЕККА</translation>
    </message>
    <message>
        <source>Инициализация связи, подождите ...</source>
        <translation>Ініціалізація зв&apos;язку, чекайте ...</translation>
    </message>
    <message>
        <source>нет связи</source>
        <translation>немає зв&apos;язку</translation>
    </message>
    <message>
        <source>версия = </source>
        <translation>версія = </translation>
    </message>
    <message>
        <source>Неизвестная версия ЭККА</source>
        <translation>Невідома версія ЕККА</translation>
    </message>
    <message>
        <source>Установлена связь с VELT -</source>
        <translation>Є зв&apos;язок з VELT -</translation>
    </message>
    <message>
        <source>фискализирован</source>
        <translation>фіскалізований</translation>
    </message>
    <message>
        <source>не фискализирован</source>
        <translation>не фіскалізований</translation>
    </message>
    <message>
        <source>не выданы отчеты</source>
        <translation>не знято звіти</translation>
    </message>
    <message>
        <source>Грп%1</source>
        <translation>Грп%1</translation>
    </message>
    <message>
        <source>-грп</source>
        <translation>-грп</translation>
    </message>
    <message>
        <source>НДСвлж+Сб</source>
        <translation>ПДВвкл+Зб</translation>
    </message>
    <message>
        <source>18 разрядов</source>
        <translation>18 розрядів</translation>
    </message>
    <message>
        <source>13 разрядов</source>
        <translation>13 розрядів</translation>
    </message>
</context>
<context>
    <name>Reports</name>
    <message>
        <source>не выданы отчеты</source>
        <translation>не знято звіти</translation>
    </message>
    <message>
        <source>Выдать отчеты и продолжить запись в ЭККА?</source>
        <translation>Зняти звіти й продовжити запис в ЕККА?</translation>
    </message>
    <message>
        <source>Выдается отчет 510</source>
        <translation>Зняття звіту 510</translation>
    </message>
    <message>
        <source>Выдается отчет 501</source>
        <translation>Зняття Z-звіту 501</translation>
    </message>
    <message>
        <source>Выдается отчет по отделам: 502</source>
        <translation>Зняття звіту по відділах: 502</translation>
    </message>
    <message>
        <source>Выдается отчет по товарам: 503</source>
        <translation>Зняття звіту по товарах: 503</translation>
    </message>
    <message>
        <source>Выдается отчет 502</source>
        <translation>Зняття звіту 502</translation>
    </message>
    <message>
        <source>Выдается отчет 503</source>
        <translation>Зняття звіту 503</translation>
    </message>
    <message>
        <source>ЭККА не сообщил о выдаче отчета </source>
        <translation>ЕККА не повідомив про зняття звіту </translation>
    </message>
    <message>
        <source>Продолжить ожидание?</source>
        <translation>Продовжити чекання?</translation>
    </message>
</context>
<context>
    <name>TableFiles</name>
    <message>
        <source>Не удается записать файл %1: %2</source>
        <translation>Не вдається записати файл %1: %2</translation>
    </message>
    <message>
        <source>Не удается прочитать файл %1: %2</source>
        <translation>Не вдається прочитати файл %1: %2</translation>
    </message>
    <message>
        <source>Не удается создать папку %1.</source>
        <translation>Не вдається створити папку %1.</translation>
    </message>
    <message>
        <source>Таблица %1 уже открыта другим пользователем или другой программой.</source>
        <translation>Таблицю %1 уже відкрито іншим користувачем або іншою програмою.</translation>
    </message>
    <message>
        <source>Файл таблицы %1 не найден.</source>
        <translation>Файл таблиці %1 не знайдено.</translation>
    </message>
    <message>
        <source>Не удается открыть файл таблицы %1: %2</source>
        <translation>Не вдається відкрити файл таблиці %1: %2</translation>
    </message>
    <message>
        <source>Не удается записать таблицу %1: %2</source>
        <translation>Не вдається записати таблицю %1: %2</translation>
    </message>
    <message>
        <source>Таблица %1, запись %2: поле %3 содержит недопустимое значение &quot;%4&quot;.</source>
        <translation>Таблиця %1, запис %2: поле %3 містить неприпустиме значення &quot;%4&quot;.</translation>
    </message>
    <message>
        <source>Таблица %1 не перекодируется.</source>
        <translation>Таблицю %1 не вдається перекодувати.</translation>
    </message>
</context>
</TS>
