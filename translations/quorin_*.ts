<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="*" sourcelanguage="zh_CN">
<context>
    <name>CAboutBox</name>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;p&gt;&lt;b&gt;QUORIN %1版&lt;/b&gt;&lt;br&gt;VARNEK探索升级版&lt;/p&gt;&lt;p&gt;汉语词链探索与双拼练习。&lt;/p&gt;&lt;p&gt;随附词表生成自开放数据：CC-CEDICT（CC BY-SA 4.0，MDBG 与 CC-CEDICT 贡献者）、Unicode Unihan 读音（Unicode 许可）、WordNet 3.0（WordNet 许可）、jieba 词典与 pinyin-pro（MIT）、俊达字频表。词表按 CC BY-SA 4.0 发布；阅读文本为公有领域作品。笔顺数据 BiShun.DAT 取自 Make Me a Hanzi（经 hanzi-writer-data），源于文鼎科技的字体，按文鼎公众授权书（Arphic Public License，见 ARPHICPL.TXT）发布。来源与许可的全文见数据目录中的 SOURCES.md。&lt;/p&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCBEditDbl</name>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件大于 %1 MB，阅读视图只能打开 %1 MB 以内的文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有一行长 %1 个字符，阅读视图只能打开每行不超过 %2 个字符的文本</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件 %1：文本中有 GBK 编码无法保存的字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本已修改，尚未保存。是否保存修改？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件 %1 已修改。是否保存修改？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCBList</name>
    <message>
        <source>已隐藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已出现</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未出现</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行 第%2列 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCBListFile</name>
    <message>
        <source>无法打开文件 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCBSkim</name>
    <message>
        <source>回车：换下一个字头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>空格：补全，不隐藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按了 %1：对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静态练习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>当前词：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>等待字母：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有等待的字母</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCBTest</name>
    <message>
        <source>按了 %1：对</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动态测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答题区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已隐藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未隐藏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>第%1行 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>答题区：第1行至第%1行，等待：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCBView</name>
    <message>
        <source>静态练习</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动态测试</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>页面视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文本视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>开始</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>阅读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分类目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表形视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>树形视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>释义研究</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分类视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>构词模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中华字词经</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1”没有随程序提供；可用 文件 → 打开... 阅读自己的文本</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CEditViewEx</name>
    <message>
        <source>文本有 %1 个字符，一次最多粘贴 %2 个字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴后有一行长 %1 个字符，每行最多 %2 个字符</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法粘贴：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CExportCommands</name>
    <message>
        <source>导出词语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找框中的“%1”没有匹配的词语。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>表形视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分类目录</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>树形视图</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CFindComboBox</name>
    <message>
        <source>查找框中的文字匹配的词语数</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 个</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CGDIDraw</name>
    <message>
        <source>正在读取图片 %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 %1 无法读取：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片 %1 无法保存为 %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>：超过 %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CKeptProgressCommand</name>
    <message>
        <source>无法保存练习进度：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLanguageMenu</name>
    <message>
        <source>界面语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中文</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法保存界面语言的选择：设置文件无法写入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>界面语言的选择已保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>界面语言的选择已保存，下次启动时生效</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>QUORIN（VARNEK探索升级版）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>菜单栏、工具栏和查找框已隐藏：按 %1 恢复</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有找到「%1」</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMatchModel</name>
    <message>
        <source>（虚拟）</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageKind</name>
    <message>
        <source>VARNEK构词模式</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPagePoem</name>
    <message>
        <source>一、自然、运动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>二、植物、动物</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三、人类、生理</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>四、动作、行为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>五、思想、文化</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>六、生活、生产</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>七、历史、战争</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>八、社会、活动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>九、特殊</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CPageWord</name>
    <message>
        <source>点击再写一遍</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分步笔顺</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSpeechCommand</name>
    <message>
        <source>%1：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTreeViewEx</name>
    <message>
        <source>使用鼠标右键菜单</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>词表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeptProgress</name>
    <message>
        <source>是链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法检查（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法创建（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是链接或不是文件夹</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太大，不是练习文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>有一次先前的保存无法就位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已保存，但其文件尚未能就位</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留的练习进度被拒绝：%1；它保持原样，这个练习的进度不会保留</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保留的练习进度无法读取：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1：这是当前目录或数据目录，其中的练习文件不会被改写</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ListColumns</name>
    <message>
        <source>词语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拼音</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>词性</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>构词模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语义模式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小类</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>构词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首字解释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尾字解释</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英语</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>全部文件 (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片文件 (%1);;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PropMenuStyle</name>
    <message>
        <source>(背景)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(边框)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(文字)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图片(背景)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunQuorin</name>
    <message>
        <source>缺少数据文件：%1
数据目录：%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>无法检查（%1）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是指向不存在之处的链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法检查</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是指向非普通文件的链接</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>不是普通文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大于 1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法读取</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其内容无法解析</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有写入权限，或磁盘已满</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置文件 %1 %2；文件保持原样，本次运行的设置只保存在内存中</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入设置文件 %1（%2）；本次运行中更改的设置保持原来保存的值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Speaker</name>
    <message>
        <source>朗读失败：语音引擎没有读出这个词</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朗读失败：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有可用的语音引擎：请安装 qt6-speech-speechd-plugin、speech-dispatcher 和 espeak-ng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordExport</name>
    <message>
        <source>导出词语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>词语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>这里没有可导出的词语。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TSV 文件，制表符分隔 (*.tsv);;CSV 文件，逗号分隔 (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无法写入文件 %1：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>已把 %1 个词语导出到 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WordTree</name>
    <message>
        <source>个数：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd</name>
    <message>
        <source>就绪</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体……</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::file</name>
    <message>
        <source>新建</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建新文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开现有文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存活动文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>用新名称保存活动文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标记</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标记现有文档</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出应用程序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>退出</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::find</name>
    <message>
        <source>查找框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把光标移到查找框，选中其中的文字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>后退</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回到前一个看过的词语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前进</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>回到后一个看过的词语</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::frame</name>
    <message>
        <source>工具栏(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换工具栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>状态栏(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示或隐藏状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切换状态栏</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于 ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示程序信息</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::home</name>
    <message>
        <source>后退(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>前进(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::page</name>
    <message>
        <source>隐藏词尾字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示词尾字</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::practice</name>
    <message>
        <source>保留练习进度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在用户数据文件夹中保存练习的标记和计数，下次启动时读回</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::research</name>
    <message>
        <source>动物释义研究</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>植物释义研究</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>化学释义研究</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>元素释义研究</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::skin</name>
    <message>
        <source>增加 ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::text</name>
    <message>
        <source>撤消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>剪切</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>复制</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动换行</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::tree</name>
    <message>
        <source>文字拼音顺序</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最多层次在前</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>最多层次在后</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部展开</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部闭合</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>cmd::word</name>
    <message>
        <source>朗读</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>朗读当前的词语</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出查找结果...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把查找框列出的词语导出为 TSV 或 CSV 文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>导出词语...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>把这里的词语导出为 TSV 或 CSV 文件</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>counters</name>
    <message>
        <source>出现累计:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>隐藏累计:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用字总数:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>entrycount</name>
    <message>
        <source>常用2500字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用3500字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用4500字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>常用5500字</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>全部6763字</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>hint</name>
    <message>
        <source>静态练习：键入「？」处那个字的拼音首字母（词语记为隐藏），空格只看不藏，回车换一个字头</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>动态测试：词语落出上半区之前，键入「？」处那个字的拼音首字母</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无字母可键入</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按了 %1：「%2」的「%3」%4 → %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>按了 %1：上半区没有等这个字母的词语</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>menu</name>
    <message>
        <source>文件(&amp;F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分类视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>树形视图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>界面风格</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>查找(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>record</name>
    <message>
        <source>词语：    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>解释：    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>首字解释：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尾字解释：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>英语对照：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拼音    ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>词性    ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>构词模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语义模式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大类    ：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>小类    ：</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>speech::Speaker</name>
    <message>
        <source>正在查找语音引擎……</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>speech::SpeechWorker</name>
    <message>
        <source>语音引擎 %1 无法启动：%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语音引擎 %1 没有中文（普通话）语音：请安装 espeak-ng</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
