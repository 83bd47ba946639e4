<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Circuit</name>
    <message>
        <source>%1 front</source>
        <comment>a neutral contact</comment>
        <translation>фронтовой контакт %1</translation>
    </message>
    <message>
        <source>%1 front closed — %2</source>
        <comment>a neutral contact</comment>
        <translation>замкнут фронтовой контакт %1 — %2</translation>
    </message>
    <message>
        <source>%1 front open — %2</source>
        <comment>a neutral contact</comment>
        <translation>разомкнут фронтовой контакт %1 — %2</translation>
    </message>
    <message>
        <source>%1 front open — the blade is moving</source>
        <comment>a neutral contact</comment>
        <translation>разомкнут фронтовой контакт %1 — якорь в движении</translation>
    </message>
    <message>
        <source>%1 back</source>
        <comment>a neutral contact</comment>
        <translation>тыловой контакт %1</translation>
    </message>
    <message>
        <source>%1 back closed — %2</source>
        <comment>a neutral contact</comment>
        <translation>замкнут тыловой контакт %1 — %2</translation>
    </message>
    <message>
        <source>%1 back open — %2</source>
        <comment>a neutral contact</comment>
        <translation>разомкнут тыловой контакт %1 — %2</translation>
    </message>
    <message>
        <source>%1 back open — the blade is moving</source>
        <comment>a neutral contact</comment>
        <translation>разомкнут тыловой контакт %1 — якорь в движении</translation>
    </message>
    <message>
        <source>%1 front</source>
        <comment>a polar contact: the minus side</comment>
        <translation>минусовой полярный контакт %1</translation>
    </message>
    <message>
        <source>%1 front closed — %2</source>
        <comment>a polar contact: the minus side</comment>
        <translation>замкнут минусовой полярный контакт %1 — %2</translation>
    </message>
    <message>
        <source>%1 front open — %2</source>
        <comment>a polar contact: the minus side</comment>
        <translation>разомкнут минусовой полярный контакт %1 — %2</translation>
    </message>
    <message>
        <source>%1 front open — the blade is moving</source>
        <comment>a polar contact: the minus side</comment>
        <translation>разомкнут минусовой полярный контакт %1 — контакт переключается</translation>
    </message>
    <message>
        <source>%1 back</source>
        <comment>a polar contact: the plus side</comment>
        <translation>плюсовой полярный контакт %1</translation>
    </message>
    <message>
        <source>%1 back closed — %2</source>
        <comment>a polar contact: the plus side</comment>
        <translation>замкнут плюсовой полярный контакт %1 — %2</translation>
    </message>
    <message>
        <source>%1 back open — %2</source>
        <comment>a polar contact: the plus side</comment>
        <translation>разомкнут плюсовой полярный контакт %1 — %2</translation>
    </message>
    <message>
        <source>%1 back open — the blade is moving</source>
        <comment>a polar contact: the plus side</comment>
        <translation>разомкнут плюсовой полярный контакт %1 — контакт переключается</translation>
    </message>
    <message>
        <source>%1 minus</source>
        <comment>a polarity</comment>
        <translation>минусовое положение %1</translation>
    </message>
    <message>
        <source>%1 minus closed — %2</source>
        <comment>a polarity</comment>
        <translation>%1 в минусовом положении — %2</translation>
    </message>
    <message>
        <source>%1 minus open — %2</source>
        <comment>a polarity</comment>
        <translation>%1 не в минусовом положении — %2</translation>
    </message>
    <message>
        <source>%1 plus</source>
        <comment>a polarity</comment>
        <translation>плюсовое положение %1</translation>
    </message>
    <message>
        <source>%1 plus closed — %2</source>
        <comment>a polarity</comment>
        <translation>%1 в плюсовом положении — %2</translation>
    </message>
    <message>
        <source>%1 plus open — %2</source>
        <comment>a polarity</comment>
        <translation>%1 не в плюсовом положении — %2</translation>
    </message>
    <message>
        <source>%1 running</source>
        <comment>a motor</comment>
        <translation>работа %1</translation>
    </message>
    <message>
        <source>%1 running closed — %2</source>
        <comment>a motor</comment>
        <translation>%1 в работе — %2</translation>
    </message>
    <message>
        <source>%1 running open — %2</source>
        <comment>a motor</comment>
        <translation>%1 не в работе — %2</translation>
    </message>
    <message>
        <source>%1 stopped</source>
        <comment>a motor</comment>
        <translation>остановка %1</translation>
    </message>
    <message>
        <source>%1 stopped closed — %2</source>
        <comment>a motor</comment>
        <translation>%1 остановлен — %2</translation>
    </message>
    <message>
        <source>%1 stopped open — %2</source>
        <comment>a motor</comment>
        <translation>%1 не остановлен — %2</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>an operator&apos;s box</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>%1 closed — %2</source>
        <comment>an operator&apos;s box</comment>
        <translation>%1: замкнут — %2</translation>
    </message>
    <message>
        <source>%1 open — %2</source>
        <comment>an operator&apos;s box</comment>
        <translation>%1: разомкнут — %2</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>the hold of НПС</comment>
        <translation>цепь удержания %1</translation>
    </message>
    <message>
        <source>%1 closed — %2</source>
        <comment>the hold of НПС</comment>
        <translation>замкнута цепь удержания %1 — %2</translation>
    </message>
    <message>
        <source>%1 open — %2</source>
        <comment>the hold of НПС</comment>
        <translation>разомкнута цепь удержания %1 — %2</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>a line wire</comment>
        <translation>линейный провод %1</translation>
    </message>
    <message>
        <source>%1 closed — %2</source>
        <comment>a line wire</comment>
        <translation>исправен линейный провод %1 — %2</translation>
    </message>
    <message>
        <source>%1 open — %2</source>
        <comment>a line wire</comment>
        <translation>оборван линейный провод %1 — %2</translation>
    </message>
    <message>
        <source>its circuit is closed, yet the lamp is dark: %1</source>
        <translation>цепь замкнута, но лампа не горит: %1</translation>
    </message>
    <message>
        <source>its circuit is closed, yet it stays down: %1</source>
        <translation>цепь замкнута, но якорь остаётся отпущенным: %1</translation>
    </message>
    <message>
        <source>its circuit is open, yet it stays up: %1</source>
        <translation>цепь разомкнута, но якорь остаётся притянутым: %1</translation>
    </message>
    <message>
        <source>running, yet its point stands short of its end, its start circuit open now: %1</source>
        <translation>работает, но стрелка остановилась, не дойдя до конца; цепь пуска теперь разомкнута: %1</translation>
    </message>
    <message>
        <source>running on to the end of its swing, its start circuit open now: %1</source>
        <translation>двигатель доводит перевод до конца, пусковая цепь уже разомкнута: %1</translation>
    </message>
    <message>
        <source>its circuit has opened, it drops at the next pass: %1</source>
        <translation>цепь разомкнулась, питание снимется на следующем шаге расчёта схемы: %1</translation>
    </message>
    <message>
        <source>its circuit has closed, it is fed at the next pass: %1</source>
        <translation>цепь замкнулась, питание поступит на следующем шаге расчёта схемы: %1</translation>
    </message>
    <message>
        <source>Plus and minus commanded together, plus wins. </source>
        <translation>Одновременно заданы команды в плюс и в минус, выполняется плюсовая. </translation>
    </message>
    <message>
        <source>Throw to minus under way: %1.</source>
        <translation>Идёт перевод стрелки в минус: %1.</translation>
    </message>
    <message>
        <source>Throw to plus under way: %1.</source>
        <translation>Идёт перевод стрелки в плюс: %1.</translation>
    </message>
    <message>
        <source>the motors are running</source>
        <translation>работают электродвигатели</translation>
    </message>
    <message>
        <source>Plus and minus commanded together: plus wins and the point is in plus; НПС stays up and there is no control until one command is withdrawn.</source>
        <translation>Одновременно заданы команды в плюс и в минус: выполнена плюсовая, стрелка в плюсе; НПС остаётся возбуждённым, и контроля нет, пока одна из команд не снята.</translation>
    </message>
    <message>
        <source>НПС picking up</source>
        <translation>НПС притягивает якорь</translation>
    </message>
    <message>
        <source>ППС turning to minus</source>
        <translation>ППС переключается на минус</translation>
    </message>
    <message>
        <source>ППС turning to plus</source>
        <translation>ППС переключается на плюс</translation>
    </message>
    <message>
        <source>No control: the throw was withdrawn mid-way; НПС drops when the hold of 500МК runs out and the point stays in minus.</source>
        <translation>Нет контроля: перевод отменён на полпути; НПС отпустит якорь, когда закончится удержание конденсатором 500МК, и стрелка останется в минусе.</translation>
    </message>
    <message>
        <source>No control: the throw was withdrawn mid-way; НПС drops when the hold of 500МК runs out and the point stays in plus.</source>
        <translation>Нет контроля: перевод отменён на полпути; НПС отпустит якорь, когда закончится удержание конденсатором 500МК, и стрелка останется в плюсе.</translation>
    </message>
    <message>
        <source>Р turning to minus</source>
        <translation>Р переключается на минус</translation>
    </message>
    <message>
        <source>Р turning to plus</source>
        <translation>Р переключается на плюс</translation>
    </message>
    <message>
        <source>Р picking up</source>
        <translation>Р притягивает якорь</translation>
    </message>
    <message>
        <source>the motors start</source>
        <translation>запускаются электродвигатели</translation>
    </message>
    <message>
        <source>No control: НПС is up, yet the motors do not start.</source>
        <translation>Нет контроля: НПС возбуждено, но электродвигатели не запускаются.</translation>
    </message>
    <message>
        <source>No control: НПС is up, yet the motors do not start; the red lamp is lit.</source>
        <translation>Нет контроля: НПС возбуждено, но электродвигатели не запускаются; горит красная лампа.</translation>
    </message>
    <message>
        <source>Throw to plus refused: %1. </source>
        <translation>Перевод в плюс не выполняется: %1. </translation>
    </message>
    <message>
        <source>Throw to minus refused: %1. </source>
        <translation>Перевод в минус не выполняется: %1. </translation>
    </message>
    <message>
        <source>At rest in plus with control.</source>
        <translation>Стрелка в плюсе, контроль есть.</translation>
    </message>
    <message>
        <source>At rest in minus with control.</source>
        <translation>Стрелка в минусе, контроль есть.</translation>
    </message>
    <message>
        <source>No control: БДР out of service, the red lamp is lit.</source>
        <translation>Нет контроля: БДР выведен из работы, горит красная лампа.</translation>
    </message>
    <message>
        <source>The point is in minus: the control relays are picking up.</source>
        <translation>Стрелка в минусе: контрольные реле притягивают якоря.</translation>
    </message>
    <message>
        <source>The point is in plus: the control relays are picking up.</source>
        <translation>Стрелка в плюсе: контрольные реле притягивают якоря.</translation>
    </message>
    <message>
        <source>No control: the red lamp is lit.</source>
        <translation>Нет контроля: горит красная лампа.</translation>
    </message>
    <message>
        <source>No control: БДР out of service.</source>
        <translation>Нет контроля: БДР выведен из работы.</translation>
    </message>
    <message>
        <source>No control, yet the green lamp is lit.</source>
        <translation>Контроля нет, но горит зелёная лампа.</translation>
    </message>
    <message>
        <source>No control, yet the yellow lamp is lit.</source>
        <translation>Контроля нет, но горит жёлтая лампа.</translation>
    </message>
    <message>
        <source>Throw to plus commanded, yet НПС does not pick up.</source>
        <translation>Задан перевод в плюс, но НПС не срабатывает.</translation>
    </message>
    <message>
        <source>Throw to minus commanded, yet НПС does not pick up.</source>
        <translation>Задан перевод в минус, но НПС не срабатывает.</translation>
    </message>
    <message>
        <source>its front side never closes (faulty)</source>
        <translation>его фронтовая сторона не замыкается (неисправность)</translation>
    </message>
    <message>
        <source>its back side never closes (faulty)</source>
        <translation>его тыловая сторона не замыкается (неисправность)</translation>
    </message>
    <message>
        <source>its front side is welded shut</source>
        <translation>его фронтовая сторона сварилась</translation>
    </message>
    <message>
        <source>its back side is welded shut</source>
        <translation>его тыловая сторона сварилась</translation>
    </message>
    <message>
        <source>No control: no lamp is lit.</source>
        <translation>Нет контроля: ни одна лампа не горит.</translation>
    </message>
    <message>
        <source>minus command</source>
        <translation>команда на перевод в минус</translation>
    </message>
    <message>
        <source>a minus command is given</source>
        <translation>задана команда на перевод в минус</translation>
    </message>
    <message>
        <source>no minus command is given</source>
        <translation>команда на перевод в минус не задана</translation>
    </message>
    <message>
        <source>plus command</source>
        <translation>команда на перевод в плюс</translation>
    </message>
    <message>
        <source>a plus command is given</source>
        <translation>задана команда на перевод в плюс</translation>
    </message>
    <message>
        <source>no plus command is given</source>
        <translation>команда на перевод в плюс не задана</translation>
    </message>
    <message>
        <source>throw allowed</source>
        <translation>перевод разрешён</translation>
    </message>
    <message>
        <source>both sections free (or the button pressed) and both З up</source>
        <translation>обе секции свободны (или нажата кнопка) и оба реле З возбуждены</translation>
    </message>
    <message>
        <source>a section occupied or a locking relay З down</source>
        <translation>секция занята или замыкающее реле З обесточено</translation>
    </message>
    <message>
        <source>throw needed</source>
        <translation>перевод требуется</translation>
    </message>
    <message>
        <source>the command is towards the side ППС is not on</source>
        <translation>команда задана в сторону, противоположную положению ППС</translation>
    </message>
    <message>
        <source>no command towards the side ППС is not on</source>
        <translation>нет команды в сторону, противоположную положению ППС</translation>
    </message>
    <message>
        <source>start of a throw</source>
        <translation>начало перевода</translation>
    </message>
    <message>
        <source>a throw is to start</source>
        <translation>перевод должен начаться</translation>
    </message>
    <message>
        <source>no throw is to start</source>
        <translation>условий для начала перевода нет</translation>
    </message>
    <message>
        <source>НПС — start relay</source>
        <translation>НПС — пусковое реле</translation>
    </message>
    <message>
        <source>НПС up: a throw is starting or running</source>
        <translation>НПС возбуждено: перевод начинается или идёт</translation>
    </message>
    <message>
        <source>НПС down: no throw under way</source>
        <translation>НПС обесточено: перевода нет</translation>
    </message>
    <message>
        <source>ППС — polar start relay</source>
        <translation>ППС — поляризованное пусковое реле</translation>
    </message>
    <message>
        <source>ППС up</source>
        <translation>ППС возбуждено</translation>
    </message>
    <message>
        <source>ППС down</source>
        <translation>ППС обесточено</translation>
    </message>
    <message>
        <source>ППС set for minus</source>
        <translation>ППС переключено на минус</translation>
    </message>
    <message>
        <source>ППС set for plus</source>
        <translation>ППС переключено на плюс</translation>
    </message>
    <message>
        <source>Р — polar relay of the box ТЯ</source>
        <translation>Р — поляризованное реле в ящике ТЯ</translation>
    </message>
    <message>
        <source>Р up</source>
        <translation>Р возбуждено</translation>
    </message>
    <message>
        <source>Р down</source>
        <translation>Р обесточено</translation>
    </message>
    <message>
        <source>Р set for minus</source>
        <translation>Р переключено на минус</translation>
    </message>
    <message>
        <source>Р set for plus</source>
        <translation>Р переключено на плюс</translation>
    </message>
    <message>
        <source>motor of the first point machine</source>
        <translation>электродвигатель первого стрелочного привода</translation>
    </message>
    <message>
        <source>the first point machine&apos;s motor is running</source>
        <translation>электродвигатель первого стрелочного привода работает</translation>
    </message>
    <message>
        <source>the first point machine&apos;s motor is stopped</source>
        <translation>электродвигатель первого стрелочного привода остановлен</translation>
    </message>
    <message>
        <source>the first point machine is set for minus</source>
        <translation>автопереключатель первого стрелочного привода в минусовом положении</translation>
    </message>
    <message>
        <source>the first point machine is set for plus</source>
        <translation>автопереключатель первого стрелочного привода в плюсовом положении</translation>
    </message>
    <message>
        <source>ОК — control relay</source>
        <translation>ОК — контрольное реле</translation>
    </message>
    <message>
        <source>ОК up: the point machines report an end position</source>
        <translation>ОК возбуждено: приводы дают контроль крайнего положения</translation>
    </message>
    <message>
        <source>ОК down: no control of the point</source>
        <translation>ОК обесточено: нет контроля положения стрелки</translation>
    </message>
    <message>
        <source>ОК controls minus</source>
        <translation>ОК переключено на контроль минуса</translation>
    </message>
    <message>
        <source>ОК controls plus</source>
        <translation>ОК переключено на контроль плюса</translation>
    </message>
    <message>
        <source>ПК — plus control relay (стр18)</source>
        <translation>ПК — плюсовое контрольное реле (стр18)</translation>
    </message>
    <message>
        <source>ПК up: the point is controlled in plus</source>
        <translation>ПК возбуждено: есть контроль плюсового положения стрелки</translation>
    </message>
    <message>
        <source>ПК down: no plus control</source>
        <translation>ПК обесточено: нет контроля плюса</translation>
    </message>
    <message>
        <source>МК — minus control relay (стр18)</source>
        <translation>МК — минусовое контрольное реле (стр18)</translation>
    </message>
    <message>
        <source>МК up: the point is controlled in minus</source>
        <translation>МК возбуждено: есть контроль минусового положения стрелки</translation>
    </message>
    <message>
        <source>МК down: no minus control</source>
        <translation>МК обесточено: нет контроля минуса</translation>
    </message>
    <message>
        <source>ВЗ — up while a control relay of стр18 is up</source>
        <translation>ВЗ — возбуждено, пока возбуждено контрольное реле стр18</translation>
    </message>
    <message>
        <source>ВЗ up</source>
        <translation>ВЗ возбуждено</translation>
    </message>
    <message>
        <source>ВЗ down</source>
        <translation>ВЗ обесточено</translation>
    </message>
    <message>
        <source>ПК — repeater of the plus control relay (стр20)</source>
        <translation>ПК — повторитель плюсового контрольного реле (стр20)</translation>
    </message>
    <message>
        <source>ПК of стр20 up: plus control repeated</source>
        <translation>ПК стр20 возбуждено: контроль плюса повторён</translation>
    </message>
    <message>
        <source>ПК of стр20 down: no plus control</source>
        <translation>ПК стр20 обесточено: нет контроля плюса</translation>
    </message>
    <message>
        <source>МК — repeater of the minus control relay (стр20)</source>
        <translation>МК — повторитель минусового контрольного реле (стр20)</translation>
    </message>
    <message>
        <source>МК of стр20 up: minus control repeated</source>
        <translation>МК стр20 возбуждено: контроль минуса повторён</translation>
    </message>
    <message>
        <source>МК of стр20 down: no minus control</source>
        <translation>МК стр20 обесточено: нет контроля минуса</translation>
    </message>
    <message>
        <source>ВЗ — up while a control relay of стр20 is up</source>
        <translation>ВЗ — возбуждено, пока возбуждено контрольное реле стр20</translation>
    </message>
    <message>
        <source>ВЗ of стр20 up</source>
        <translation>ВЗ стр20 возбуждено</translation>
    </message>
    <message>
        <source>ВЗ of стр20 down</source>
        <translation>ВЗ стр20 обесточено</translation>
    </message>
    <message>
        <source>green lamp: the point in plus</source>
        <translation>зелёная лампа: стрелка в плюсе</translation>
    </message>
    <message>
        <source>the green lamp is lit</source>
        <translation>зелёная лампа горит</translation>
    </message>
    <message>
        <source>the green lamp is dark</source>
        <translation>зелёная лампа не горит</translation>
    </message>
    <message>
        <source>yellow lamp: the point in minus</source>
        <translation>жёлтая лампа: стрелка в минусе</translation>
    </message>
    <message>
        <source>the yellow lamp is lit</source>
        <translation>жёлтая лампа горит</translation>
    </message>
    <message>
        <source>the yellow lamp is dark</source>
        <translation>жёлтая лампа не горит</translation>
    </message>
    <message>
        <source>red lamp: the point without control</source>
        <translation>красная лампа: стрелка без контроля</translation>
    </message>
    <message>
        <source>the red lamp is lit</source>
        <translation>красная лампа горит</translation>
    </message>
    <message>
        <source>the red lamp is dark</source>
        <translation>красная лампа не горит</translation>
    </message>
    <message>
        <source>the shaft of the 3D view</source>
        <translation>вал привода в трёхмерном виде</translation>
    </message>
    <message>
        <source>the shaft turns</source>
        <translation>вал вращается</translation>
    </message>
    <message>
        <source>the shaft stands</source>
        <translation>вал стоит</translation>
    </message>
    <message>
        <source>motor of the second point machine</source>
        <translation>электродвигатель второго стрелочного привода</translation>
    </message>
    <message>
        <source>the second point machine&apos;s motor is running</source>
        <translation>электродвигатель второго стрелочного привода работает</translation>
    </message>
    <message>
        <source>the second point machine&apos;s motor is stopped</source>
        <translation>электродвигатель второго стрелочного привода остановлен</translation>
    </message>
    <message>
        <source>the second point machine is set for minus</source>
        <translation>автопереключатель второго стрелочного привода в минусовом положении</translation>
    </message>
    <message>
        <source>the second point machine is set for plus</source>
        <translation>автопереключатель второго стрелочного привода в плюсовом положении</translation>
    </message>
    <message>
        <source>СП — track relay of section 8-22СП</source>
        <translation>СП — путевое реле секции 8-22СП</translation>
    </message>
    <message>
        <source>section 8-22СП free</source>
        <translation>секция 8-22СП свободна</translation>
    </message>
    <message>
        <source>section 8-22СП occupied</source>
        <translation>секция 8-22СП занята</translation>
    </message>
    <message>
        <source>СП — track relay of section 24СП</source>
        <translation>СП — путевое реле секции 24СП</translation>
    </message>
    <message>
        <source>section 24СП free</source>
        <translation>секция 24СП свободна</translation>
    </message>
    <message>
        <source>section 24СП occupied</source>
        <translation>секция 24СП занята</translation>
    </message>
    <message>
        <source>З — the first locking relay</source>
        <translation>З — первое замыкающее реле</translation>
    </message>
    <message>
        <source>the first З up: the point is not locked</source>
        <translation>первое З возбуждено: стрелка не замкнута</translation>
    </message>
    <message>
        <source>the first З down: the point is locked</source>
        <translation>первое З обесточено: стрелка замкнута</translation>
    </message>
    <message>
        <source>З — the second locking relay</source>
        <translation>З — второе замыкающее реле</translation>
    </message>
    <message>
        <source>the second З up: the point is not locked</source>
        <translation>второе З возбуждено: стрелка не замкнута</translation>
    </message>
    <message>
        <source>the second З down: the point is locked</source>
        <translation>второе З обесточено: стрелка замкнута</translation>
    </message>
    <message>
        <source>ПУ1 — plus control relay «22/24 ПУ1»</source>
        <translation>ПУ1 — плюсовое управляющее реле «22/24 ПУ1»</translation>
    </message>
    <message>
        <source>plus command from «22/24 ПУ1»</source>
        <translation>есть команда на перевод в плюс от «22/24 ПУ1»</translation>
    </message>
    <message>
        <source>no plus command from «22/24 ПУ1»</source>
        <translation>нет команды на перевод в плюс от «22/24 ПУ1»</translation>
    </message>
    <message>
        <source>ПУ2 — plus control relay «22/24 ПУ2»</source>
        <translation>ПУ2 — плюсовое управляющее реле «22/24 ПУ2»</translation>
    </message>
    <message>
        <source>plus command from «22/24 ПУ2»</source>
        <translation>есть команда на перевод в плюс от «22/24 ПУ2»</translation>
    </message>
    <message>
        <source>no plus command from «22/24 ПУ2»</source>
        <translation>нет команды на перевод в плюс от «22/24 ПУ2»</translation>
    </message>
    <message>
        <source>МУ — minus control relay «22/24 МУ»</source>
        <translation>МУ — минусовое управляющее реле «22/24 МУ»</translation>
    </message>
    <message>
        <source>minus command from «22/24 МУ»</source>
        <translation>есть команда на перевод в минус от «22/24 МУ»</translation>
    </message>
    <message>
        <source>no minus command from «22/24 МУ»</source>
        <translation>нет команды на перевод в минус от «22/24 МУ»</translation>
    </message>
    <message>
        <source>МУ — minus control relay «14 МУ»</source>
        <translation>МУ — минусовое управляющее реле «14 МУ»</translation>
    </message>
    <message>
        <source>minus command from «14 МУ»</source>
        <translation>есть команда на перевод в минус от «14 МУ»</translation>
    </message>
    <message>
        <source>no minus command from «14 МУ»</source>
        <translation>нет команды на перевод в минус от «14 МУ»</translation>
    </message>
    <message>
        <source>«+» of the switch «стр. коммутатор»</source>
        <translation>положение «+» переключателя «стр. коммутатор»</translation>
    </message>
    <message>
        <source>the switch «стр. коммутатор» is on «+»</source>
        <translation>переключатель «стр. коммутатор» в положении «+»</translation>
    </message>
    <message>
        <source>the switch «стр. коммутатор» is not on «+»</source>
        <translation>переключатель «стр. коммутатор» не в положении «+»</translation>
    </message>
    <message>
        <source>«-» of the switch «стр. коммутатор»</source>
        <translation>положение «-» переключателя «стр. коммутатор»</translation>
    </message>
    <message>
        <source>the switch «стр. коммутатор» is on «-»</source>
        <translation>переключатель «стр. коммутатор» в положении «-»</translation>
    </message>
    <message>
        <source>the switch «стр. коммутатор» is not on «-»</source>
        <translation>переключатель «стр. коммутатор» не в положении «-»</translation>
    </message>
    <message>
        <source>the button «22/24В»</source>
        <translation>кнопка «22/24В»</translation>
    </message>
    <message>
        <source>the button «22/24В» is pressed</source>
        <translation>кнопка «22/24В» нажата</translation>
    </message>
    <message>
        <source>the button «22/24В» is not pressed</source>
        <translation>кнопка «22/24В» не нажата</translation>
    </message>
    <message>
        <source>БДР — resistor-diode block</source>
        <translation>БДР — блок резисторно-диодный</translation>
    </message>
    <message>
        <source>БДР in service</source>
        <translation>БДР в работе</translation>
    </message>
    <message>
        <source>БДР out of service</source>
        <translation>БДР выведен из работы</translation>
    </message>
    <message>
        <source>the box «8-22СП»</source>
        <translation>флажок «8-22СП»</translation>
    </message>
    <message>
        <source>the box «8-22СП» is checked</source>
        <translation>флажок «8-22СП» установлен</translation>
    </message>
    <message>
        <source>the box «8-22СП» is not checked</source>
        <translation>флажок «8-22СП» снят</translation>
    </message>
    <message>
        <source>the box «24СП»</source>
        <translation>флажок «24СП»</translation>
    </message>
    <message>
        <source>the box «24СП» is checked</source>
        <translation>флажок «24СП» установлен</translation>
    </message>
    <message>
        <source>the box «24СП» is not checked</source>
        <translation>флажок «24СП» снят</translation>
    </message>
    <message>
        <source>the box «З» of the first locking relay</source>
        <translation>флажок «З» первого замыкающего реле</translation>
    </message>
    <message>
        <source>the box «З» is checked</source>
        <translation>флажок «З» установлен</translation>
    </message>
    <message>
        <source>the box «З» is not checked</source>
        <translation>флажок «З» снят</translation>
    </message>
    <message>
        <source>the box «З» of the second locking relay</source>
        <translation>флажок «З» второго замыкающего реле</translation>
    </message>
    <message>
        <source>«22/24 ПУ1» of «Упр. Реле»</source>
        <translation>«22/24 ПУ1» в группе «Упр. Реле»</translation>
    </message>
    <message>
        <source>«22/24 ПУ1» is picked in «Упр. Реле»</source>
        <translation>в группе «Упр. Реле» выбрано «22/24 ПУ1»</translation>
    </message>
    <message>
        <source>«22/24 ПУ1» is not picked in «Упр. Реле»</source>
        <translation>в группе «Упр. Реле» не выбрано «22/24 ПУ1»</translation>
    </message>
    <message>
        <source>«22/24 ПУ2» of «Упр. Реле»</source>
        <translation>«22/24 ПУ2» в группе «Упр. Реле»</translation>
    </message>
    <message>
        <source>«22/24 ПУ2» is picked in «Упр. Реле»</source>
        <translation>в группе «Упр. Реле» выбрано «22/24 ПУ2»</translation>
    </message>
    <message>
        <source>«22/24 ПУ2» is not picked in «Упр. Реле»</source>
        <translation>в группе «Упр. Реле» не выбрано «22/24 ПУ2»</translation>
    </message>
    <message>
        <source>«22/24 МУ» of «Упр. Реле»</source>
        <translation>«22/24 МУ» в группе «Упр. Реле»</translation>
    </message>
    <message>
        <source>«22/24 МУ» is picked in «Упр. Реле»</source>
        <translation>в группе «Упр. Реле» выбрано «22/24 МУ»</translation>
    </message>
    <message>
        <source>«22/24 МУ» is not picked in «Упр. Реле»</source>
        <translation>в группе «Упр. Реле» не выбрано «22/24 МУ»</translation>
    </message>
    <message>
        <source>«14 МУ» of «Упр. Реле»</source>
        <translation>«14 МУ» в группе «Упр. Реле»</translation>
    </message>
    <message>
        <source>«14 МУ» is picked in «Упр. Реле»</source>
        <translation>в группе «Упр. Реле» выбрано «14 МУ»</translation>
    </message>
    <message>
        <source>«14 МУ» is not picked in «Упр. Реле»</source>
        <translation>в группе «Упр. Реле» не выбрано «14 МУ»</translation>
    </message>
    <message>
        <source>Л1 — line wire to the point machines</source>
        <translation>Л1 — линейный провод к стрелочным приводам</translation>
    </message>
    <message>
        <source>current passes the line wire Л1</source>
        <translation>по линейному проводу Л1 проходит ток</translation>
    </message>
    <message>
        <source>no current through the line wire Л1</source>
        <translation>по линейному проводу Л1 ток не проходит</translation>
    </message>
    <message>
        <source>Л2 — line wire to the point machines</source>
        <translation>Л2 — линейный провод к стрелочным приводам</translation>
    </message>
    <message>
        <source>current passes the line wire Л2</source>
        <translation>по линейному проводу Л2 проходит ток</translation>
    </message>
    <message>
        <source>no current through the line wire Л2</source>
        <translation>по линейному проводу Л2 ток не проходит</translation>
    </message>
    <message>
        <source>500МК — the capacitor that holds НПС</source>
        <translation>500МК — конденсатор, удерживающий якорь НПС</translation>
    </message>
    <message>
        <source>the capacitor 500МК holds НПС</source>
        <translation>конденсатор 500МК удерживает якорь НПС</translation>
    </message>
    <message>
        <source>the hold of НПС is over</source>
        <translation>удержание НПС закончилось</translation>
    </message>
    <message>
        <source>cut off: the wire %1 is broken</source>
        <translation>отрезано: оборван провод %1</translation>
    </message>
    <message>
        <source>cut off: the terminal %1 is loose</source>
        <translation>отрезано: ослаб зажим %1</translation>
    </message>
    <message>
        <source>its circuit is closed, yet the lamp is %1: %2</source>
        <translation>цепь замкнута, но лампа без тока — %1: %2</translation>
    </message>
    <message>
        <source>its circuit is closed, yet its coil is %1: %2</source>
        <translation>цепь замкнута, но обмотка без тока — %1: %2</translation>
    </message>
    <message>
        <source>no fault</source>
        <translation>исправен</translation>
    </message>
    <message>
        <source>front side never closes</source>
        <translation>фронтовой контакт не замыкается</translation>
    </message>
    <message>
        <source>back side never closes</source>
        <translation>тыловой контакт не замыкается</translation>
    </message>
    <message>
        <source>front side welded shut</source>
        <translation>приварен фронтовой контакт</translation>
    </message>
    <message>
        <source>back side welded shut</source>
        <translation>приварен тыловой контакт</translation>
    </message>
    <message>
        <source>coil open</source>
        <translation>обрыв обмотки</translation>
    </message>
    <message>
        <source>armature stuck</source>
        <translation>якорь заклинило</translation>
    </message>
    <message>
        <source>point obstructed</source>
        <translation>препятствие: стрелка не доходит</translation>
    </message>
    <message>
        <source>wire broken</source>
        <translation>обрыв провода</translation>
    </message>
    <message>
        <source>lamp burnt out</source>
        <translation>перегорела лампа</translation>
    </message>
    <message>
        <source>terminal loose</source>
        <translation>ослаб зажим</translation>
    </message>
    <message>
        <source>cut off: the front side of %1 never closes (faulty)</source>
        <translation>отрезано: фронтовая сторона %1 не замыкается (неисправность)</translation>
    </message>
    <message>
        <source>cut off: the back side of %1 never closes (faulty)</source>
        <translation>отрезано: тыловая сторона %1 не замыкается (неисправность)</translation>
    </message>
    <message>
        <source>cut off: the front side of %1 is welded shut, its back side never closes</source>
        <translation>отрезано: фронтовая сторона %1 сварилась, тыловая не замыкается</translation>
    </message>
    <message>
        <source>cut off: the back side of %1 is welded shut, its front side never closes</source>
        <translation>отрезано: тыловая сторона %1 сварилась, фронтовая не замыкается</translation>
    </message>
    <message>
        <source>its circuit is open, yet it is fed: the front side of %1 is welded shut, joining it straight to its supply: %2</source>
        <translation>его цепь разомкнута, но он под током: фронтовая сторона %1 сварилась и подключает его прямо к питанию: %2</translation>
    </message>
    <message>
        <source>its circuit is open, yet it is fed: the back side of %1 is welded shut, joining it straight to its supply: %2</source>
        <translation>его цепь разомкнута, но он под током: тыловая сторона %1 сварилась и подключает его прямо к питанию: %2</translation>
    </message>
    <message>
        <source>%1 is wired off this sheet, to circuits it does not draw, on the side the fault holds: the fault changes nothing here</source>
        <translation>%1 со стороны, которую держит неисправность, выведен за пределы схемы, в цепи, которые на ней не показаны: здесь неисправность ничего не меняет</translation>
    </message>
</context>
</TS>
