<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Circuit</name>
    <message>
        <source>junction</source>
        <translation>узел</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>every fault repaired</source>
        <translation>все неисправности устранены</translation>
    </message>
    <message>
        <source>%1 repaired</source>
        <translation>%1 исправлен</translation>
    </message>
</context>
<context>
    <name>karvelin::TBoardAccessible</name>
    <message>
        <source>Circuit sheet</source>
        <translation>Схема</translation>
    </message>
    <message>
        <source>The relays, contacts, lamps and pictures of the circuit; arrow keys move between them, Space clicks one, Enter shows its details.</source>
        <translation>Реле, контакты, лампы и изображения схемы; стрелки переходят между ними, пробел нажимает на элемент, Enter показывает его подробности.</translation>
    </message>
</context>
<context>
    <name>karvelin::TCommandLine</name>
    <message>
        <source>A training simulator of the relay control circuit of a paired point.</source>
        <translation>Тренажёр схемы релейного управления спаренной стрелкой.</translation>
    </message>
    <message>
        <source>Opens the exercise given, or the circuit at rest. The window&apos;s arrangement and the language are kept in the settings (~/.config/Karvelin/Karvelin.conf).</source>
        <translation>Открывает заданное упражнение или схему в покое. Расположение окна и язык хранятся в настройках (~/.config/Karvelin/Karvelin.conf).</translation>
    </message>
    <message>
        <source>exercise</source>
        <translation>упражнение</translation>
    </message>
    <message>
        <source>An exercise file (.exercise) to open at start.</source>
        <translation>Файл упражнения (.exercise), открываемый при запуске.</translation>
    </message>
    <message>
        <source>[exercise]</source>
        <translation>[упражнение]</translation>
    </message>
    <message>
        <source>One exercise at a time: %1 files given.</source>
        <translation>Открывается одно упражнение за раз, а задано файлов: %1.</translation>
    </message>
    <message>
        <source>Join a class at start, with the station&apos;s credentials file.</source>
        <translation>Подключиться к классу при запуске, с файлом учётных данных рабочего места.</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Join a class at start: the host of the class&apos;s broker.</source>
        <translation>Подключиться к классу при запуске: адрес брокера класса.</translation>
    </message>
    <message>
        <source>host</source>
        <translation>адрес</translation>
    </message>
    <message>
        <source>The port of the class&apos;s broker (8883 unless given).</source>
        <translation>Порт брокера класса (по умолчанию 8883).</translation>
    </message>
    <message>
        <source>port</source>
        <translation>порт</translation>
    </message>
    <message>
        <source>The class to join.</source>
        <translation>Класс, к которому подключиться.</translation>
    </message>
    <message>
        <source>name</source>
        <translation>имя</translation>
    </message>
    <message>
        <source>This station&apos;s name in the class.</source>
        <translation>Имя этого рабочего места в классе.</translation>
    </message>
    <message>
        <source>The class&apos;s certificate authority (CA file).</source>
        <translation>Удостоверяющий центр класса (файл УЦ).</translation>
    </message>
    <message>
        <source>Your name, as the class&apos;s record names you.</source>
        <translation>Ваше имя, как его запишут в журнал класса.</translation>
    </message>
    <message>
        <source>Not a port: %1</source>
        <translation>Не номер порта: %1</translation>
    </message>
</context>
<context>
    <name>karvelin::TElementDetailsPanel</name>
    <message>
        <source>&lt;p&gt;Click or double-click a relay, contact, lamp or picture on the sheet to see it here.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Щёлкните или дважды щёлкните реле, контакт, лампу или картинку на листе, чтобы увидеть их здесь.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>karvelin::TElementTips</name>
    <message>
        <source>Coil</source>
        <translation>Катушка</translation>
    </message>
    <message>
        <source>fed</source>
        <translation>под током</translation>
    </message>
    <message>
        <source>not fed</source>
        <translation>без тока</translation>
    </message>
    <message>
        <source>attracted</source>
        <translation>притянут</translation>
    </message>
    <message>
        <source>released</source>
        <translation>отпущен</translation>
    </message>
    <message>
        <source>moving (%1 of 26)</source>
        <translation>движется (%1 из 26)</translation>
    </message>
    <message>
        <source>Armature</source>
        <translation>Якорь</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>moving (%1°)</source>
        <translation>движется (%1°)</translation>
    </message>
    <message>
        <source>Polar armature</source>
        <translation>Поляризованный якорь</translation>
    </message>
    <message>
        <source>Polarity commanded</source>
        <translation>Заданная полярность</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакты</translation>
    </message>
    <message>
        <source>Relay</source>
        <translation>Реле</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>polar contact</source>
        <translation>поляризованный контакт</translation>
    </message>
    <message>
        <source>neutral contact</source>
        <translation>нейтральный контакт</translation>
    </message>
    <message>
        <source>blade between the sides</source>
        <translation>контакт переключается</translation>
    </message>
    <message>
        <source>minus side closed</source>
        <translation>замкнут минусовой контакт</translation>
    </message>
    <message>
        <source>plus side closed</source>
        <translation>замкнут плюсовой контакт</translation>
    </message>
    <message>
        <source>front side closed</source>
        <translation>замкнут фронтовой контакт</translation>
    </message>
    <message>
        <source>back side closed</source>
        <translation>замкнут тыловой контакт</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>погашена</translation>
    </message>
    <message>
        <source>lit green</source>
        <translation>горит зелёным</translation>
    </message>
    <message>
        <source>lit yellow</source>
        <translation>горит жёлтым</translation>
    </message>
    <message>
        <source>lit red</source>
        <translation>горит красным</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Лампа</translation>
    </message>
    <message>
        <source>Switching contacts</source>
        <translation>Автопереключатель</translation>
    </message>
    <message>
        <source>Feed</source>
        <translation>Питание</translation>
    </message>
    <message>
        <source>Why</source>
        <translation>Почему</translation>
    </message>
    <message>
        <source>energised</source>
        <translation>под током</translation>
    </message>
    <message>
        <source>not energised</source>
        <translation>без тока</translation>
    </message>
    <message>
        <source>Terms of its circuit</source>
        <translation>Звенья его цепи</translation>
    </message>
    <message>
        <source>moving</source>
        <translation>переключается</translation>
    </message>
    <message>
        <source>closed</source>
        <translation>замкнуто</translation>
    </message>
    <message>
        <source>open</source>
        <translation>разомкнуто</translation>
    </message>
    <message>
        <source>Switch at</source>
        <translation>Коммутатор в положении</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>pressed</source>
        <translation>нажата</translation>
    </message>
    <message>
        <source>not pressed</source>
        <translation>не нажата</translation>
    </message>
    <message>
        <source>%1 closed, %2 open</source>
        <translation>%1 замкнуты, %2 разомкнуты</translation>
    </message>
    <message>
        <source>on their way from %1 to %2, %3 % of it</source>
        <translation>переключаются с %1 на %2, пройдено %3 %</translation>
    </message>
</context>
<context>
    <name>karvelin::TEventPanel</name>
    <message>
        <source>All elements</source>
        <translation>Все элементы</translation>
    </message>
    <message>
        <source>&amp;Element:</source>
        <translation>&amp;Элемент:</translation>
    </message>
    <message>
        <source>Save as CSV…</source>
        <translation>Сохранить в CSV…</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Событие</translation>
    </message>
    <message>
        <source>coil fed</source>
        <translation>катушка под током</translation>
    </message>
    <message>
        <source>coil not fed</source>
        <translation>катушка без тока</translation>
    </message>
    <message>
        <source>drawn fed</source>
        <translation>показана под током</translation>
    </message>
    <message>
        <source>drawn not fed</source>
        <translation>показана без тока</translation>
    </message>
    <message>
        <source>armature attracted</source>
        <translation>якорь притянут</translation>
    </message>
    <message>
        <source>armature released</source>
        <translation>якорь отпущен</translation>
    </message>
    <message>
        <source>polar armature at minus</source>
        <translation>поляризованный якорь в минусе</translation>
    </message>
    <message>
        <source>polar armature at plus</source>
        <translation>поляризованный якорь в плюсе</translation>
    </message>
    <message>
        <source>polarity set to minus</source>
        <translation>задана полярность: минус</translation>
    </message>
    <message>
        <source>polarity set to plus</source>
        <translation>задана полярность: плюс</translation>
    </message>
    <message>
        <source>blade between the sides</source>
        <translation>контакт переключается</translation>
    </message>
    <message>
        <source>front side closed</source>
        <translation>замкнут фронтовой контакт</translation>
    </message>
    <message>
        <source>back side closed</source>
        <translation>замкнут тыловой контакт</translation>
    </message>
    <message>
        <source>checked</source>
        <translation>включено</translation>
    </message>
    <message>
        <source>unchecked</source>
        <translation>выключено</translation>
    </message>
    <message>
        <source>started</source>
        <translation>запущен</translation>
    </message>
    <message>
        <source>stopped</source>
        <translation>остановлен</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>погашена</translation>
    </message>
    <message>
        <source>lit</source>
        <translation>горит</translation>
    </message>
    <message>
        <source>picture %1</source>
        <translation>картинка %1</translation>
    </message>
    <message>
        <source>interval %1 ms</source>
        <translation>интервал %1 мс</translation>
    </message>
    <message>
        <source>caption &quot;%1&quot;</source>
        <translation>надпись «%1»</translation>
    </message>
    <message>
        <source>chosen &quot;%1&quot;</source>
        <translation>выбрано «%1»</translation>
    </message>
    <message>
        <source>item %1</source>
        <translation>пункт %1</translation>
    </message>
    <message>
        <source>Save the event log</source>
        <translation>Сохранение журнала событий</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Файлы CSV (*.csv)</translation>
    </message>
    <message>
        <source>Every &amp;change</source>
        <translation>&amp;Все изменения</translation>
    </message>
    <message>
        <source>Also the timers, captions, picture numbers and the wires drawn fed</source>
        <translation>Также таймеры, надписи, номера картинок и запитанные провода на листе</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
</context>
<context>
    <name>karvelin::THelpWindow</name>
    <message>
        <source>Guide</source>
        <translation>Руководство</translation>
    </message>
    <message>
        <source>What the circuit is for</source>
        <translation>Назначение схемы</translation>
    </message>
    <message>
        <source>The sheet is the relay control circuit of a paired point: two point machines, 8-22 and 24, thrown together from the control panel. The start relays НПС and ППС and the reversing relay Р start both motors towards plus or minus; when the blades have come over, the control relays (ОК, ПК, МК and their repeaters) report the position to the panel&apos;s lamps. The locking relays З and the track relays СП of the sections keep the point from being thrown under a train.</source>
        <translation>На листе — схема релейного управления спаренной стрелкой: два стрелочных привода, 8-22 и 24, переводятся вместе с пульта. Пусковые реле НПС и ППС и реверсирующее реле Р запускают оба двигателя в плюс или в минус; когда остряки перешли, контрольные реле (ОК, ПК, МК и их повторители) передают положение на лампы пульта. Замыкающие реле З и путевые реле СП секций не дают перевести стрелку под поездом.</translation>
    </message>
    <message>
        <source>How to throw the point</source>
        <translation>Как перевести стрелку</translation>
    </message>
    <message>
        <source>Free both track sections (8-22СП, 24СП) and pick up both locking relays (З): check their boxes at the top left of the sheet or in the operator panel.</source>
        <translation>Освободите обе путевые секции (8-22СП, 24СП) и возбудите оба замыкающих реле (З): отметьте их флажки слева вверху листа или на пульте оператора.</translation>
    </message>
    <message>
        <source>Turn the point switch (стр. коммутатор) to &quot;-&quot; or &quot;+&quot;, or give the command from the control relay group (Упр. Реле).</source>
        <translation>Поверните стрелочный коммутатор (стр. коммутатор) в «-» или «+» либо подайте команду группой управляющих реле (Упр. Реле).</translation>
    </message>
    <message>
        <source>Watch НПС, ППС and Р pick up, the motors run and the control return: the green lamp З means plus, the yellow lamp Ж minus, the red lamp К no control.</source>
        <translation>Следите, как срабатывают НПС, ППС и Р, работают двигатели и возвращается контроль: зелёная лампа З — плюс, жёлтая Ж — минус, красная К — нет контроля.</translation>
    </message>
    <message>
        <source>With a section occupied the throw is refused; the button &quot;22/24В&quot; lets it go ahead anyway. Unchecking БДР takes the diode block out of service: the control is lost.</source>
        <translation>При занятой секции перевод не выполняется; кнопка «22/24В» разрешает его всё равно. Снятие флажка БДР выводит резисторно-диодный блок из работы: контроль теряется.</translation>
    </message>
    <message>
        <source>What you see on the sheet</source>
        <translation>Что показано на листе</translation>
    </message>
    <message>
        <source>A relay whose coil is fed: the coil is filled lime.</source>
        <translation>Реле, катушка которого под током: катушка залита салатовым.</translation>
    </message>
    <message>
        <source>A relay whose coil is not fed: no fill.</source>
        <translation>Реле, катушка которого без тока: без заливки.</translation>
    </message>
    <message>
        <source>A selected relay or contact (click it): a grey frame. A click on the bare sheet clears the selection.</source>
        <translation>Выбранное реле или контакт (щелчок по нему): серая рамка. Щелчок по пустому месту листа снимает выбор.</translation>
    </message>
    <message>
        <source>A contact at rest: its blade on the side the armature holds it to (front when the relay is up, back when it is down; a polar contact: plus or minus).</source>
        <translation>Контакт в покое: перо на стороне, к которой его держит якорь (фронт, когда реле возбуждено, тыл, когда отпущено; поляризованный контакт — плюс или минус).</translation>
    </message>
    <message>
        <source>A contact whose blade is travelling between its sides: a green border.</source>
        <translation>Контакт, перо которого переходит между сторонами: зелёная кайма.</translation>
    </message>
    <message>
        <source>Lamp З lit green: the point is in plus, with control.</source>
        <translation>Лампа З горит зелёным: стрелка в плюсе, контроль есть.</translation>
    </message>
    <message>
        <source>Lamp Ж lit yellow: the point is in minus, with control.</source>
        <translation>Лампа Ж горит жёлтым: стрелка в минусе, контроль есть.</translation>
    </message>
    <message>
        <source>Lamp К lit red: no control (during a throw, or a fault).</source>
        <translation>Лампа К горит красным: нет контроля (во время перевода или при неисправности).</translation>
    </message>
    <message>
        <source>The point switch&apos;s picture: turned to plus.</source>
        <translation>Картинка стрелочного коммутатора: повёрнут в плюс.</translation>
    </message>
    <message>
        <source>The point switch&apos;s picture: turned to minus.</source>
        <translation>Картинка стрелочного коммутатора: повёрнут в минус.</translation>
    </message>
    <message>
        <source>The switching contacts of a point machine, at the plus end of the throw.</source>
        <translation>Автопереключатель стрелочного привода в конце перевода в плюс.</translation>
    </message>
    <message>
        <source>The same contacts at the minus end; between the two while the motor runs.</source>
        <translation>Те же контакты в конце перевода в минус; между ними — пока работает двигатель.</translation>
    </message>
    <message>
        <source>The workspace</source>
        <translation>Рабочее окно</translation>
    </message>
    <message>
        <source>The View menu and the toolbar open the panels: the operator panel (every input, bound to the controls on the sheet), the lamps and the point&apos;s position in words, the 3D view of the point machine, the event log in words (save it as CSV for karvelin-sim&apos;s tools). The status bar under the sheet always says what the circuit is doing and why. The Simulation menu pauses, steps to the next event, restarts and sets the speed; the slider on the sheet follows.</source>
        <translation>Меню «Вид» и панель инструментов открывают панели: пульт оператора (все органы управления, связанные с элементами на листе), лампы и положение стрелки словами, 3D-вид стрелочного привода, журнал событий словами (его можно сохранить в CSV для инструментов karvelin-sim). Строка состояния под листом всегда говорит, что делает схема и почему. Меню «Моделирование» ставит на паузу, делает шаг до следующего события, перезапускает и задаёт скорость; ползунок на листе следует за ними.</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Wheel</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <source>scrolls the sheet and moves the small 3D view&apos;s camera closer or farther</source>
        <translation>прокручивает лист и приближает или отдаляет камеру малого 3D-вида</translation>
    </message>
</context>
<context>
    <name>karvelin::TLampPanel</name>
    <message>
        <source>Last throw took %1 s</source>
        <translation>Последний перевод: %1 с</translation>
    </message>
    <message>
        <source>being thrown</source>
        <translation>переводится</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>плюс</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>no control</source>
        <translation>нет контроля</translation>
    </message>
    <message>
        <source>No throw yet</source>
        <translation>Переводов ещё не было</translation>
    </message>
</context>
<context>
    <name>karvelin::TMeterPanel</name>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Black lead</source>
        <translation>Чёрный щуп</translation>
    </message>
    <message>
        <source>Red lead</source>
        <translation>Красный щуп</translation>
    </message>
    <message>
        <source>Volts</source>
        <translation>Вольты</translation>
    </message>
    <message>
        <source>Take the leads off</source>
        <translation>Снять щупы</translation>
    </message>
    <message>
        <source>Takes both leads off the sheet (Escape)</source>
        <translation>Снимает оба щупа со схемы (Escape)</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 В</translation>
    </message>
    <message>
        <source>no reading: the leads share no circuit</source>
        <translation>нет показаний: у щупов нет общей цепи</translation>
    </message>
    <message>
        <source>no reading: the supply is shorted</source>
        <translation>нет показаний: источник питания замкнут накоротко</translation>
    </message>
    <message>
        <source>Click a terminal or a wire for the black lead.</source>
        <translation>Щёлкните по клемме или проводу, чтобы поставить чёрный щуп.</translation>
    </message>
    <message>
        <source>Turn the meter on (F9), then click a terminal or a wire for the black lead.</source>
        <translation>Включите вольтметр (F9) и щёлкните по клемме или проводу, чтобы поставить чёрный щуп.</translation>
    </message>
    <message>
        <source>Black lead on %1. Click the point for the red lead.</source>
        <translation>Чёрный щуп на %1. Щёлкните по точке для красного щупа.</translation>
    </message>
    <message>
        <source>Red lead on %1 against the black on %2</source>
        <translation>Красный щуп на %1 относительно чёрного на %2</translation>
    </message>
    <message>
        <source>Names this wire as the fault you found in the exercise</source>
        <translation>Называет этот провод неисправностью, найденной в задании</translation>
    </message>
    <message>
        <source>Name the wire %1 – %2 as broken</source>
        <translation>Назвать провод %1 – %2 оборванным</translation>
    </message>
</context>
<context>
    <name>karvelin::TOperatorPanel</name>
    <message>
        <source>Track sections</source>
        <translation>Путевые секции</translation>
    </message>
    <message>
        <source>Locking relays</source>
        <translation>Замыкающие реле</translation>
    </message>
    <message>
        <source>Pressed: a throw is allowed with a track section occupied</source>
        <translation>Нажата: перевод разрешён при занятой секции</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Кнопка</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Блок</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>пауза</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
</context>
<context>
    <name>karvelin::TUserFile</name>
    <message>
        <source>%1 is not a regular file (it may be a named pipe, a device or a folder): nothing is read from it.</source>
        <translation>%1 — не обычный файл (возможно, именованный канал, устройство или папка): из него ничего не читается.</translation>
    </message>
    <message>
        <source>%1 is longer than %2 bytes, the most the program reads.</source>
        <translation>%1 длиннее %2 байт — больше, чем читает программа.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a regular file (it may be a named pipe, a device or a folder): it is left as it is.</source>
        <translation>%1 — не обычный файл (возможно, именованный канал, устройство или папка): он оставлен как есть.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2. The file is left as it was.</source>
        <translation>Не удаётся записать %1: %2. Файл оставлен прежним.</translation>
    </message>
</context>
<context>
    <name>karvelin::TViewer3DPanel</name>
    <message>
        <source>Reset view</source>
        <translation>Исходный вид</translation>
    </message>
    <message>
        <source>Closer (+)</source>
        <translation>Ближе (+)</translation>
    </message>
    <message>
        <source>Farther (-)</source>
        <translation>Дальше (-)</translation>
    </message>
    <message>
        <source>Drag or arrow keys: turn the machine; wheel or + and -: closer and farther</source>
        <translation>Перетаскивание или стрелки: повернуть привод; колесо или + и -: ближе и дальше</translation>
    </message>
</context>
<context>
    <name>karvelin::TWorkspace</name>
    <message>
        <source>Zoom %1 %</source>
        <translation>Масштаб %1 %</translation>
    </message>
    <message>
        <source>Operator panel</source>
        <translation>Пульт оператора</translation>
    </message>
    <message>
        <source>Lamps</source>
        <translation>Лампы</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>События</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Язык сменится при следующем запуске.</translation>
    </message>
    <message>
        <source>3D view</source>
        <translation>3D-вид</translation>
    </message>
    <message>
        <source>Element details</source>
        <translation>Сведения об элементе</translation>
    </message>
    <message>
        <source>About Karvelin</source>
        <translation>О программе Karvelin</translation>
    </message>
    <message>
        <source>A training simulator of the relay control circuit of a paired point.</source>
        <translation>Тренажёр схемы релейного управления спаренной стрелкой.</translation>
    </message>
    <message>
        <source>Libraries used and their licences:</source>
        <translation>Используемые библиотеки и их лицензии:</translation>
    </message>
    <message>
        <source>The XPM and 3DS readers and the text and scene layers are the program&apos;s own.</source>
        <translation>Чтение XPM и 3DS, вывод текста и 3D-сцены — собственные части программы.</translation>
    </message>
    <message>
        <source>Meter readings</source>
        <translation>Показания вольтметра</translation>
    </message>
</context>
<context>
    <name>karvelin::TWorkspaceMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Simulation</source>
        <translation>&amp;Моделирование</translation>
    </message>
    <message>
        <source>&amp;Instructor</source>
        <translation>&amp;Инструктор</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>&amp;Save the event log as CSV…</source>
        <translation>&amp;Сохранить журнал событий в CSV…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>S&amp;tep</source>
        <translation>&amp;Шаг</translation>
    </message>
    <message>
        <source>Step: run to the next event and pause again</source>
        <translation>Шаг: до следующего события и снова пауза</translation>
    </message>
    <message>
        <source>&amp;Restart</source>
        <translation>&amp;Перезапуск</translation>
    </message>
    <message>
        <source>Restart: back to the start-up state</source>
        <translation>Перезапуск: к исходному состоянию</translation>
    </message>
    <message>
        <source>Zoom &amp;in</source>
        <translation>&amp;Увеличить</translation>
    </message>
    <message>
        <source>Zoom &amp;out</source>
        <translation>У&amp;меньшить</translation>
    </message>
    <message>
        <source>&amp;100 %</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>&amp;Fit to window</source>
        <translation>По &amp;размеру окна</translation>
    </message>
    <message>
        <source>Aids</source>
        <translation>Подсказки</translation>
    </message>
    <message>
        <source>Current &amp;paths</source>
        <translation>&amp;Пути тока</translation>
    </message>
    <message>
        <source>&amp;Mark the selected relay&apos;s contacts</source>
        <translation>&amp;Отметить контакты выбранного реле</translation>
    </message>
    <message>
        <source>&amp;Meter</source>
        <translation>&amp;Вольтметр</translation>
    </message>
    <message>
        <source>Meter: click a terminal or wire for the black lead, another for the red (F9)</source>
        <translation>Вольтметр: щелчок по клемме или проводу ставит чёрный щуп, следующий — красный (F9)</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>&amp;Reset layout</source>
        <translation>&amp;Сбросить расположение</translation>
    </message>
    <message>
        <source>&amp;Guide</source>
        <translation>&amp;Руководство</translation>
    </message>
    <message>
        <source>&amp;About Karvelin</source>
        <translation>&amp;О программе</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>As the system</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>П&amp;родолжить</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Speed %1</source>
        <translation>Скорость %1</translation>
    </message>
</context>
</TS>
