<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>TConsoleWindow</name>
    <message>
        <source>every fault repaired</source>
        <translation>все неисправности устранены</translation>
    </message>
    <message>
        <source>%1 repaired</source>
        <translation>%1 исправлен</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>karvelin::TConsoleWindow</name>
    <message>
        <source>Karvelin class console: %1</source>
        <translation>Karvelin, пульт преподавателя: класс %1</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Рабочее место</translation>
    </message>
    <message>
        <source>Trainee</source>
        <translation>Обучаемый</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>На связи</translation>
    </message>
    <message>
        <source>Exercise</source>
        <translation>Упражнение</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Lamps</source>
        <translation>Лампы</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Стрелка</translation>
    </message>
    <message>
        <source>Faults changed</source>
        <translation>Изменений неисправностей</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Начато</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Решено</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Действий</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Attempts</source>
        <translation>Попыток</translation>
    </message>
    <message>
        <source>Mean time</source>
        <translation>Среднее время</translation>
    </message>
    <message>
        <source>Mean mark</source>
        <translation>Средняя оценка</translation>
    </message>
    <message>
        <source>By exercise</source>
        <translation>По упражнениям</translation>
    </message>
    <message>
        <source>Stations</source>
        <translation>Рабочие места</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Open sheet</source>
        <translation>Открыть схему</translation>
    </message>
    <message>
        <source>Push exercise…</source>
        <translation>Выдать упражнение…</translation>
    </message>
    <message>
        <source>Set fault…</source>
        <translation>Задать неисправность…</translation>
    </message>
    <message>
        <source>Repair all</source>
        <translation>Устранить все</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>End exercise</source>
        <translation>Завершить упражнение</translation>
    </message>
    <message>
        <source>Message…</source>
        <translation>Сообщение…</translation>
    </message>
    <message>
        <source>&amp;Class</source>
        <translation>&amp;Класс</translation>
    </message>
    <message>
        <source>Export results as CSV…</source>
        <translation>Выгрузить результаты в CSV…</translation>
    </message>
    <message>
        <source>Export results as xAPI statements…</source>
        <translation>Выгрузить результаты как утверждения xAPI…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>Select stations to command them; with none selected a command goes to the whole class.</source>
        <translation>Выберите рабочие места, чтобы управлять ими; если ничего не выбрано, команда уходит всему классу.</translation>
    </message>
    <message>
        <source>%1: result of &quot;%2&quot; recorded</source>
        <translation>%1: результат упражнения «%2» записан</translation>
    </message>
    <message>
        <source>%1 took up the exercise</source>
        <translation>%1: упражнение получено</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>да</translation>
    </message>
    <message>
        <source>no</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>setting up</source>
        <translation>подготовка</translation>
    </message>
    <message>
        <source>working</source>
        <translation>выполняет</translation>
    </message>
    <message>
        <source>solved</source>
        <translation>решено</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>завершено</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>свободно</translation>
    </message>
    <message>
        <source>, frozen</source>
        <translation>, остановлено</translation>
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
        <source>Not connected to the class&apos;s broker: nothing was sent.</source>
        <translation>Нет связи с брокером класса: ничего не отправлено.</translation>
    </message>
    <message>
        <source>Sent to the whole class.</source>
        <translation>Отправлено всему классу.</translation>
    </message>
    <message>
        <source>Sent to %1.</source>
        <translation>Отправлено: %1.</translation>
    </message>
    <message>
        <source>Exercise to hand out</source>
        <translation>Выдаваемое упражнение</translation>
    </message>
    <message>
        <source>Exercises (*.exercise)</source>
        <translation>Упражнения (*.exercise)</translation>
    </message>
    <message>
        <source>Set a fault</source>
        <translation>Задать неисправность</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>Fault</source>
        <translation>Неисправность</translation>
    </message>
    <message>
        <source>Message to the trainees</source>
        <translation>Сообщение обучаемым</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Export xAPI statements</source>
        <translation>Выгрузка утверждений xAPI</translation>
    </message>
    <message>
        <source>Export results</source>
        <translation>Выгрузка результатов</translation>
    </message>
    <message>
        <source>JSON (*.json)</source>
        <translation>JSON (*.json)</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>Written: %1</source>
        <translation>Записано: %1</translation>
    </message>
    <message>
        <source>front contact open</source>
        <translation>обрыв фронтового контакта</translation>
    </message>
    <message>
        <source>back contact open</source>
        <translation>обрыв тылового контакта</translation>
    </message>
    <message>
        <source>front contact welded</source>
        <translation>приварен фронтовой контакт</translation>
    </message>
    <message>
        <source>back contact welded</source>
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
        <source>obstructed: the point stops half-way</source>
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
        <source>Meter readings</source>
        <translation>Показания вольтметра</translation>
    </message>
    <message>
        <source>Choose an attempt to see its namings, meter readings and the faults changed.</source>
        <translation>Выберите попытку, чтобы увидеть названные элементы, показания вольтметра и изменения неисправностей.</translation>
    </message>
    <message>
        <source>%1 (fewest %2)</source>
        <translation>%1 (минимум %2)</translation>
    </message>
    <message>
        <source>too many</source>
        <translation>слишком много</translation>
    </message>
    <message>
        <source>junction</source>
        <translation>узел</translation>
    </message>
    <message>
        <source>%1 is too large to hand out over the class&apos;s broker.</source>
        <translation>%1 слишком велико, чтобы раздать его через брокер класса.</translation>
    </message>
</context>
<context>
    <name>karvelin::TStationSheet</name>
    <message>
        <source>%1 (%2): the station&apos;s sheet, read-only</source>
        <translation>%1 (%2): схема рабочего места, только просмотр</translation>
    </message>
    <message>
        <source>Waiting for the station&apos;s log…</source>
        <translation>Ожидание журнала рабочего места…</translation>
    </message>
    <message>
        <source>The station&apos;s log is too long to show its sheet.</source>
        <translation>Журнал рабочего места слишком длинный, чтобы показать схему.</translation>
    </message>
    <message>
        <source>The station&apos;s log does not read: %1</source>
        <translation>Журнал рабочего места не читается: %1</translation>
    </message>
    <message>
        <source>Live, read-only. Station time %1 s</source>
        <translation>Вживую, только просмотр. Время рабочего места %1 с</translation>
    </message>
</context>
</TS>
